#!/bin/sh
# save_at_quit_check.sh FOLDER BRIM CONTENT SCRIPTS: the save at quit on a nearly full data folder, in a
# folder of a fixed size of its own (a tmpfs in a mount namespace of the test's own: root, or a user
# namespace). A first run to the lobby writes the save; then the folder is filled but for 4 KiB (the
# preferences still fit, the save does not) and:
#   - a run leaves the game from the lobby: the game shows why the save failed while it still runs (the
#     script's screenshot is taken then) and asks; the test frees the room once the game says it asks; the
#     player's next try writes the save and the game ends with 0, the save holding this run's leave time;
#   - a run on the full folder quits anyway: it ends with 4 and the save of the run before is kept.
# Each run is started on a clock of its own, an hour after the one before.
folder="$1"
brim="$2"
content="$3"
scripts="$4"
if [ "$BRIM_SAVE_AT_QUIT_INSIDE" != 1 ]; then
    rm -rf "$folder" && mkdir -p "$folder" || exit 1
    if unshare -m true 2>/dev/null; then
        exec env BRIM_SAVE_AT_QUIT_INSIDE=1 unshare -m sh "$0" "$@"
    elif unshare -Urm true 2>/dev/null; then
        exec env BRIM_SAVE_AT_QUIT_INSIDE=1 unshare -Urm sh "$0" "$@"
    fi
    echo "no mount namespace can be made here"
    exit 77
fi
data="$folder/data"
mkdir -p "$data" && mount -t tmpfs -o size=2m tmpfs "$data" || { echo "no tmpfs for the data folder"; exit 77; }
trap 'umount "$data" 2>/dev/null' EXIT
save="$data/brim/BRIM_Save.json"
today=$(date -u +%Y-%m-%d)
run() {
    name="$1"
    hour="$2"
    script="$3"
    (cd "$folder" && XDG_DATA_HOME="$data" "$brim" --headless --frames 100000 --content "$content" \
        --script "$scripts/$script" --clock "${today}T${hour}:00:00Z" > "$folder/$name.log" 2>&1)
}
leave_time() {
    sed -n 's/^ *"LeaveTime": "\([^"]*\)".*/\1/p' "$save"
}
fill() {
    # The room left: 4 KiB, whatever the folder holds now.
    free=$(df -B1 --output=avail "$data" | tail -n 1)
    dd if=/dev/zero of="$data/filler" bs=4096 count=$(((free - 4096) / 4096)) 2>/dev/null
    df -B1 --output=avail "$data" | tail -n 1
}

run first 06 title_to_lobby.script || { cat "$folder/first.log"; echo "the first run failed"; exit 1; }
[ -s "$save" ] || { echo "the first run wrote no save"; exit 1; }
first=$(leave_time)
echo "first run: save written, leave time $first"

fill
run retry 07 save_at_quit.script &
game=$!
tries=0
until grep -q "SaveAtQuit: the save at quit could not be written.*the player is asked" "$folder/retry.log" 2>/dev/null; do
    tries=$((tries + 1))
    if [ $tries -gt 3000 ] || ! kill -0 $game 2>/dev/null; then
        kill $game 2>/dev/null
        cat "$folder/retry.log"
        echo "the game never said the save at quit failed"
        exit 1
    fi
    sleep 0.1
done
# Room again: the next try writes the save.
rm -f "$data/filler"
wait $game
status=$?
cat "$folder/retry.log"
echo "status $status"
failed=0
[ "$status" -eq 0 ] || { echo "the run that tried again did not end with 0"; failed=1; }
grep -q "Script: screenshot save_at_quit.png written" "$folder/retry.log" ||
    { echo "no screenshot of the notice while the game still showed"; failed=1; }
grep -q "SaveAtQuit: the save at quit is written" "$folder/retry.log" || { echo "the try did not write"; failed=1; }
second=$(leave_time)
case "$second" in
"${today}T07"*) echo "second run: save written, leave time $second" ;;
*) echo "the save holds leave time $second, not the second run's"; failed=1 ;;
esac

fill
run anyway 08 save_at_quit_anyway.script
status=$?
cat "$folder/anyway.log"
echo "status $status"
[ "$status" -eq 4 ] || { echo "quitting anyway did not end with 4"; failed=1; }
grep -q "SaveAtQuit: the player quits without this session's progress" "$folder/anyway.log" ||
    { echo "the player's choice was not heard"; failed=1; }
[ "$(leave_time)" = "$second" ] || { echo "the save before is not kept"; failed=1; }
exit $failed
