# shellcheck shell=bash
# Fetches one video into em-flv. The two dld-*.bat entries differ only in the format they ask for.

# shellcheck source=job.sh
source "${BASH_SOURCE[0]%/*}/job.sh"

readonly VIDEO_PAGE='https://www.youtube.com/watch?v='

read_fetcher_line() {
  case $1 in
    "[download] "*%* | "[download] "*" at "*) show_progress "Downloading: ${1#* }" ;;
    *"ERROR: "* | *"Got error: "* | *": error: "*) tool_errors+=$1$'\n' ;;
    "WARNING: "*) last_warning=$1 ;;
  esac
}

# Sets source to the fetched file, which lies in the work folder.
# fetch CODE
fetch() {
  local last_warning=''
  # yt-dlp expands "%" and "$" in the paths that it is given, so it is given none.
  run_tool read_fetcher_line env --chdir="$work_folder" yt-dlp \
    --ignore-config --no-cache-dir --newline --no-playlist --playlist-items 1 \
    --format-sort hdr:sdr,res:1080 \
    --retries 3 --fragment-retries 3 --abort-on-unavailable-fragments \
    --ffmpeg-location "$ffmpeg" --output 'source.%(ext)s' -- "$VIDEO_PAGE$1"
  local status=$?
  local fetched=("$work_folder"/source.*)
  if ((status == 0)) && [[ -f ${fetched[0]} ]]; then
    source=${fetched[0]}
    return
  fi

  # Newer versions of yt-dlp give the cause of this error only in the warning before it.
  [[ $tool_errors != *"Failed to extract any player response"* ]] || tool_errors+=$last_warning
  fail_if_out_of_room "$tool_errors"
  case $tool_errors in
    *"urlopen error"* | *"Failed to resolve"* | *"Failed to establish"*)
      fail "The video site cannot be reached."
      ;;
    *"Got error: "* | *"IncompleteRead"* | *"Connection reset"* | *"Giving up after"*)
      fail "The connection broke before the whole video had arrived."
      ;;
    *"Unsupported URL"* | "") fail "There is no video at that address." ;;
  esac
  local reason=${tool_errors%%$'\n'*}
  reason=${reason#*ERROR: }
  reason=${reason%%"; please report"*}
  reason=${reason%%" (caused by"*}
  fail "The video could not be fetched: $reason"
}

# download CODE NAME EXTENSION FFMPEG_OPTION...
download() {
  local code=$1 name=${2:-video} extension=$3 source folder
  shift 3
  name=${name//[\/\\]/_}
  folder=$(realpath --no-symlinks --canonicalize-missing -- "${BASH_SOURCE[0]%/*}/../em-flv")

  [[ ${code%%[&#]*} ]] || fail "There is no video code. Grab or paste a video's address first."
  require_usable_name "$name.$extension"
  type -P yt-dlp >/dev/null || fail "yt-dlp is not installed."
  find_ffmpeg
  open_work_folder "$folder"

  say "Fetching $VIDEO_PAGE$code"
  fetch "$code"
  end_progress
  # Later conversions start from this file, so it keeps its size, made even for the codecs.
  local result=$work_folder/result.$extension
  convert_file "What the site sent" "$source" "$result" -map 0:V:0 -map '0:a:0?' \
    -vf 'crop=trunc(iw/2)*2:trunc(ih/2)*2' -pix_fmt yuv420p -fpsmax "$MAX_FRAME_RATE" \
    -af "$SOUND_IN_STEP" -ac 2 -ar 44100 -b:a 192k "$@"

  local file=$name.$extension number=1
  until publish "$result" "$folder/$file"; do
    file=$name-$((++number)).$extension
  done
  report_saved "$folder/$file"
}
