# shellcheck shell=bash
# What the download scripts and the converter share: a work folder that never outlives the job,
# tools whose progress shows in the console, and failures that are told in one plain line.

# The containers that count as a video. ffmpeg would otherwise make a film of a text file or a
# picture, and follow a playlist to other files.
readonly VIDEO_CONTAINERS=mov,matroska,flv,asf,avi,mpeg,mpegts,mpegvideo,ogg,rm,dv,mxf,nut,swf
# ffmpeg takes a slow or irregular video that keeps time in milliseconds for 1000 frames a second.
# shellcheck disable=SC2034
readonly MAX_FRAME_RATE=60
# Fills a late start of the sound, and its gaps, with silence. AVI has no other way to keep time.
# shellcheck disable=SC2034
readonly SOUND_IN_STEP=aresample=async=1:first_pts=0

work_folder=
tool_pid=
tool_errors=
progress_shown=

stop_tool() {
  [[ $tool_pid ]] || return 0
  # The tool leads a process group, so this reaches its own helpers too.
  kill -KILL -- "-$tool_pid" "$tool_pid" 2>/dev/null
  wait "$tool_pid" 2>/dev/null
  tool_pid=
}

clean_up() {
  stop_tool
  [[ -z $work_folder ]] || rm -rf -- "$work_folder"
  work_folder=
}

# A closed console sends HUP more than once, and the second must not cut the clean-up short.
trap 'trap "" HUP INT TERM PIPE; clean_up' EXIT
trap 'trap "" HUP INT TERM PIPE; exit 130' HUP INT TERM PIPE

has_terminal() {
  [[ -t 0 ]]
}

# Writes over the progress line before it.
show_progress() {
  printf '\r%-78s' "${1//[[:cntrl:]]/ }"
  progress_shown=yes
}

end_progress() {
  [[ -z $progress_shown ]] || echo
  progress_shown=
}

# Names and servers' messages pass through here, so control characters are kept off the terminal.
say() {
  end_progress
  printf '%s\n' "${1//[[:cntrl:]]/ }"
}

fail() {
  clean_up
  end_progress
  say "$1" >&2
  if has_terminal; then
    read -rsn 1 -p "Press a key to close this window."
    echo
  fi
  exit 1
}

# Sets ffmpeg to the host's. Our converter has the same name, and may be on PATH too.
find_ffmpeg() {
  while IFS= read -r ffmpeg; do
    [[ $ffmpeg -ef ${BASH_SOURCE[0]%/*}/ffmpeg ]] || return 0
  done < <(type -ap ffmpeg)
  fail "ffmpeg is not installed."
}

# Fails for the causes that every step shares, judging by a tool's messages.
fail_if_out_of_room() {
  case $1 in
    *"No space left"* | *"quota exceeded"*) fail "The disk is full." ;;
    *"File too large"*) fail "The file is too large for this disk." ;;
  esac
}

# require_usable_name FILE_NAME
require_usable_name() {
  local LC_ALL=C
  ((${#1} <= 255)) || fail "The name is too long."
}

# File lists show dot files but no folders, so unfinished files lie in a sub-folder of FOLDER. It
# is on the same disk, which makes naming the result a single rename.
# open_work_folder FOLDER
open_work_folder() {
  [[ -d $1 ]] || fail "The folder $1 is missing."
  # Named before it is made, so that a signal cannot come between the two.
  work_folder=$1/.unfinished-$$-$SRANDOM
  local error
  if ! error=$(LC_ALL=C mkdir -- "$work_folder" 2>&1); then
    fail_if_out_of_room "$error"
    fail "The folder $1 cannot be written to."
  fi
}

# Hands each line of the tool's output to READER. Returns the tool's status.
# run_tool READER PROGRAM ARGUMENT...
run_tool() {
  local reader=$1 output line status
  shift
  tool_errors=
  exec {output}< <(exec setsid "$@" </dev/null 2>&1)
  tool_pid=$!
  while IFS= read -r -u "$output" line; do
    "$reader" "$line"
  done
  exec {output}<&-
  wait "$tool_pid"
  status=$?
  tool_pid=
  return "$status"
}

# A message reads "[PART @ ADDRESS] [LEVEL] TEXT", with any number of parts. Its text may quote the
# source's name or tags, which are not ffmpeg's words.
read_ffmpeg_line() {
  local line=${1//"file:$source"/}
  while [[ ${line%%]*} == "["*" @ "* && $line == *"] "* ]]; do
    line=${line#*] }
  done
  case $line in
    "[info]   Duration: "[0-9]*) source_length=" of ${line:19:8}" ;;
    out_time=[0-9]*) show_progress "Converting: ${line:9:8}$source_length" ;;
    "[error] "* | "[fatal] "*) tool_errors+=$line$'\n' ;;
    # A healthy transport stream has one at every join of its segments.
    "[warning] Packet corrupt"*) [[ $1 == "[mpegts @ "* ]] || tool_errors+=$line$'\n' ;;
  esac
}

# Sets status.
# run_ffmpeg ARGUMENT...
run_ffmpeg() {
  run_tool read_ffmpeg_line "$ffmpeg" -nostdin -hide_banner -nostats -loglevel repeat+level+info \
    -progress pipe:1 -abort_on empty_output -format_whitelist "$VIDEO_CONTAINERS" "$@"
  status=$?
}

# ffmpeg does not report a WMV that breaks off, but the file's properties, 30 bytes in, state its
# size. A broadcast states none, and the last twentieth may be an index that nothing needs.
# is_cut_wmv FILE
is_cut_wmv() {
  local id size flags
  read -r id _ _ _ _ size _ _ _ _ _ flags < <(od -An -j30 -N96 -w96 -tx8 -- "$1" 2>/dev/null)
  [[ $id == 11cfa9478cabdca1 && $flags ]] &&
    (((16#$flags & 1) == 0 && $(stat --dereference --format %s -- "$1") < 16#$size * 19 / 20))
}

# Returns only if TARGET is whole. DESCRIPTION is what a failure calls the source.
# convert_file DESCRIPTION SOURCE TARGET OPTION...
convert_file() {
  local description=$1 source=$2 target=$3 source_length='' status
  shift 3
  ! is_cut_wmv "$source" || fail "$description is incomplete."
  # Where the sound changes its rate or channels, ffmpeg would set its filters up anew, and they
  # would fill in silence from the start once more. So it stops, and goes again without that.
  run_ffmpeg -reinit_filter:a 0 -i "file:$source" "$@" "file:$target"
  if [[ $tool_errors == *"Changing audio frame properties"* ]]; then
    run_ffmpeg -y -i "file:$source" "${@/:first_pts=0/}" "file:$target"
  fi

  # The messages come before the status: ffmpeg exits with 0 when its source breaks off, and when
  # the disk fills up as it finishes the file.
  fail_if_out_of_room "$tool_errors"
  case $tool_errors in
    *"partial file"* | *"ended prematurely"*) fail "$description is incomplete." ;;
    *"Packet corrupt"* | *"Invalid NAL unit size"* | *"of an EBML number"* | *"asf bad header"*)
      fail "$description is damaged."
      ;;
    *"Error writing trailer"* | *"Error closing file"*) fail "The result could not be written." ;;
  esac
  ((status != 0)) || return 0
  case $tool_errors in
    *"Permission denied"*) fail "$description cannot be read." ;;
    *"'0:a:0' matches no streams"* | *"'0:a:0' for option 'map'"*) fail "$description has no sound." ;;
    *"not on whitelist"* | *"Invalid data found"* | *"End of file"* | *"matches no streams"* | *"Empty output"*)
      fail "$description is not a video, or is damaged."
      ;;
    *"sample rate"*) fail "This format does not take that audio rate. Try 22050 or 44100." ;;
    *"divisible by 2"* | *"multiple of 2"* | *"Xvid: Could not create encoder"*)
      fail "This format needs an even width and height."
      ;;
  esac
  tool_errors=${tool_errors%%$'\n'*}
  tool_errors=${tool_errors##*] }
  fail "The conversion failed: ${tool_errors:-ffmpeg ended with status $status}"
}

# Flushes the finished file, and gives it its name in one step. Returns non-zero if that is taken.
# publish FILE PATH
publish() {
  local error
  if ! error=$(LC_ALL=C sync -- "$1" 2>&1); then
    fail_if_out_of_room "$error"
    fail "The result could not be written."
  fi
  # mv's status does not tell a taken name from success, so look whether the file has moved.
  error=$(LC_ALL=C mv --no-clobber --no-target-directory -- "$1" "$2" 2>&1)
  [[ -e $1 ]] || return 0
  [[ -e $2 || -L $2 ]] && return 1
  fail_if_out_of_room "${error##*: }"
  fail "The result could not be named ${2##*/}."
}

# Flushes the new name too. Not every file system can, and the file itself is safe by now.
# report_saved PATH
report_saved() {
  sync -- "${1%/*}/" 2>/dev/null
  say "Saved as ${1##*/}"
}
