# shellcheck shell=bash
# What the download scripts and the converter share: a work folder that never outlives the job,
# tools whose progress shows in the console, and failures that are told in one plain line.

# The containers that count as a video. ffmpeg would otherwise make a film of a text file or a
# picture, and follow a playlist to other files.
readonly VIDEO_CONTAINERS=mov,matroska,flv,asf,avi,mpeg,mpegts,mpegvideo,ogg,rm,dv,mxf,nut,swf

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

read_ffmpeg_line() {
  case $1 in
    "[info]   Duration: "[0-9]*) source_length=" of ${1:19:8}" ;;
    out_time=[0-9]*) show_progress "Converting: ${1:9:8}$source_length" ;;
    *"[error] "* | *"[fatal] "*) tool_errors+=$1$'\n' ;;
  esac
}

# Returns only if TARGET is whole. DESCRIPTION is what a failure calls the source.
# convert_file DESCRIPTION SOURCE TARGET OPTION...
convert_file() {
  local description=$1 source=$2 target=$3 source_length='' status
  shift 3
  run_tool read_ffmpeg_line "$ffmpeg" -nostdin -hide_banner -nostats -loglevel repeat+level+info \
    -progress pipe:1 -abort_on empty_output -format_whitelist "$VIDEO_CONTAINERS" \
    -i "file:$source" "$@" "file:$target"
  status=$?

  # The messages come before the status: ffmpeg exits with 0 when its source breaks off, and when
  # the disk fills up as it finishes the file.
  fail_if_out_of_room "$tool_errors"
  case $tool_errors in
    *"partial file"* | *"ended prematurely"*) fail "$description is incomplete." ;;
    *"Error writing trailer"* | *"Error closing file"*) fail "The result could not be written." ;;
  esac
  ((status != 0)) || return 0
  case $tool_errors in
    *"Permission denied"*) fail "$description cannot be read." ;;
    *"'0:a:0' matches no streams"*) fail "$description has no sound." ;;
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

# Gives the finished file its name in one step. Returns non-zero if that name is taken.
# publish FILE PATH
publish() {
  local error
  # mv's status does not tell a taken name from success, so look whether the file has moved.
  error=$(LC_ALL=C mv --no-clobber --no-target-directory -- "$1" "$2" 2>&1)
  [[ -e $1 ]] || return 0
  [[ -e $2 || -L $2 ]] && return 1
  fail_if_out_of_room "$error"
  fail "The result could not be named ${2##*/}."
}
