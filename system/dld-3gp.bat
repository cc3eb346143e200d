#!/bin/bash
# Usage: dld-3gp.bat CODE NAME
# shellcheck source=download.sh
source "$(dirname -- "$0")/download.sh"
download "$1" "$2" 3gp -c:v libx264 -preset veryfast -crf 18 -c:a aac
