#!/bin/sh
# island_explore_upgrade_check.sh FOLDER BRIM ARGS...: runs the game twice in one data folder of its own,
# first with island_explore_upgrade.script, then (the restart) with island_restart_holds.script; both
# runs must exit 0, the first must have pushed its works with its songs (each result's hand-over logs
# "PushUploadDone:1"), and the save of the first must be on disk for the second. The screenshots are
# written in FOLDER.
folder="$1"
brim="$2"
scripts="$3"
shift 3
rm -rf "$folder" && mkdir -p "$folder" && cd "$folder" || exit 1
if ! XDG_DATA_HOME="$folder" "$brim" "$@" --script "$scripts/island_explore_upgrade.script" > "$folder/first.log" 2>&1; then
    cat "$folder/first.log"
    echo "the first run did not exit 0"
    exit 1
fi
pushes=$(grep -c "PushUploadDone:1" "$folder/first.log")
if [ "$pushes" -lt 6 ]; then
    cat "$folder/first.log"
    echo "the songs did not push the works ($pushes pushes)"
    exit 1
fi
if [ ! -f "$folder/brim/BRIM_Save.json" ]; then
    echo "the first run left no save"
    exit 1
fi
if ! XDG_DATA_HOME="$folder" "$brim" "$@" --script "$scripts/island_restart_holds.script" > "$folder/second.log" 2>&1; then
    cat "$folder/second.log"
    echo "the restart does not hold the island's progress"
    exit 1
fi
echo "the save holds the exploration and the upgrade"
