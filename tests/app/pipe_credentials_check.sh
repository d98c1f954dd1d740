#!/bin/sh
# pipe_credentials_check.sh FOLDER BRIM ARGS...: runs the game with a pipe in the place of its credential
# file and a profile of an earlier version, whose password moves to that file at start-up; checks that
# the start-up goes past it to the title and that SIGTERM then ends the run as usual.
folder="$1"
shift
rm -rf "$folder" && mkdir -p "$folder/brim" && chmod 700 "$folder/brim" || exit 1
mkfifo "$folder/pipe" && ln -s "$folder/pipe" "$folder/brim/Credentials.json" || exit 1
printf '%s' '{"LocalSaveFile": {"string": "{\"EmailPassword\": \"Tide-Pass-42\"}"}}' \
    > "$folder/brim/Preferences.json"
XDG_DATA_HOME="$folder" "$@" > "$folder/run.log" 2>&1 &
pid=$!
# The password's move writes a credential file in the pipe's place; a start-up stuck on the pipe never
# gets there.
credentials="$folder/brim/Credentials.json"
tries=0
while [ $tries -lt 600 ] && { [ -L "$credentials" ] || [ ! -f "$credentials" ]; }; do
    sleep 0.1
    tries=$((tries + 1))
done
kill -TERM "$pid"
# Until the run has ended (gone, or a zombie waiting for us); one that does not end is stopped after a
# long while and fails the check.
running() {
    state=$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null)
    [ -n "$state" ] && [ "$state" != Z ]
}
tries=0
while [ $tries -lt 600 ] && running; do
    sleep 0.1
    tries=$((tries + 1))
done
kill -KILL "$pid" 2>/dev/null
wait "$pid"
status=$?
cat "$folder/run.log"
echo "status $status"
if [ -L "$credentials" ] || ! grep -q "Tide-Pass-42" "$credentials"; then
    echo "the start-up did not get past the pipe"
    exit 1
fi
if ! grep -q "Quit asked by signal 15" "$folder/run.log" || [ "$status" -ne 0 ]; then
    echo "SIGTERM did not end the run"
    exit 1
fi
