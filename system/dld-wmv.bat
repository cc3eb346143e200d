#!/bin/bash
# Usage: dld-wmv.bat CODE NAME
# shellcheck source=download.sh
source "$(dirname -- "$0")/download.sh"
download "$1" "$2" wmv -c:v wmv2 -q:v 2 -c:a wmav2
