#!/bin/sh
# song_round_trip_check.sh FOLDER BRIM ARGS...: runs the game in a data folder of its own, then checks
# that the run exited 0, that the result screen showed the score and rank the play ended with, and that
# the song records stored in the preferences hold that score.
folder="$1"
shift
rm -rf "$folder" && mkdir -p "$folder" || exit 1
if ! XDG_DATA_HOME="$folder" "$@" > "$folder/run.log" 2>&1; then
    cat "$folder/run.log"
    echo "the run did not exit 0"
    exit 1
fi
played=$(sed -n 's/^Play ended: result [0-9-]*, score \([0-9]*\), rank \([0-9]*\).*/\1 \2/p' "$folder/run.log")
shown=$(sed -n 's/^MainUI_Total: result of song [0-9]* difficulty [0-9]*: score \([0-9]*\), rank \([0-9]*\), recorded$/\1 \2/p' "$folder/run.log")
echo "play: $played; result screen: $shown"
score="${played%% *}"
if [ -z "$played" ] || [ "$played" != "$shown" ] || [ "$score" = 0 ]; then
    echo "the result screen does not show the play's score and rank"
    exit 1
fi
prefs="$folder/brim/Preferences.json"
if ! grep -q '"SongLibRecord"' "$prefs" || ! grep -q "$score" "$prefs"; then
    echo "the song records do not hold the score"
    exit 1
fi
echo "the record is stored"
