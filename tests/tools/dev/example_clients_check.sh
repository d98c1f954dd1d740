#!/bin/sh
# example_clients_check.sh FOLDER EXAMPLECLIENT DEVSERVER: starts the development server on a free
# loopback port; the example clients, signed in with the development key from a settings file of the
# owner's, fetch the whole state and make an item (answered, one line each); with an empty identity token
# the server refuses the call and the tool says it failed.
folder="$1"
client="$2"
devserver="$3"
rm -rf "$folder" && mkdir -p "$folder" || exit 1
key="example-clients-signing-key-0123456789"
umask 077
printf '{"Host": "127.0.0.1", "Port": 0, "DataFolder": "data", "IdentityKey": "%s"}\n' "$key" > "$folder/server.json"
# The server's clock starts at 06:00 UTC of today, clear of the day's refreshes.
"$devserver" --settings "$folder/server.json" --port 0 --port-file "$folder/port.txt" \
    --clock "$(date -u +%Y-%m-%dT06:00:00Z)" > "$folder/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null' EXIT
tries=0
while [ ! -s "$folder/port.txt" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 200 ]; then cat "$folder/server.log"; echo "the development server did not start"; exit 1; fi
    sleep 0.1
done
port=$(cat "$folder/port.txt")
printf '{"UserId": "example-user", "IdentityKey": "%s", "RequestToken": "rq-example-0001", "Port": %s}\n' \
    "$key" "$port" > "$folder/client.json"
if ! "$client" --settings "$folder/client.json" --wait 60 FetchAllSaveDataAsync MakeItem > "$folder/calls.log" 2>&1; then
    cat "$folder/calls.log"
    echo "the signed-in calls were not answered"
    exit 1
fi
cat "$folder/calls.log"
grep -q '^{"' "$folder/calls.log" || { echo "no state record was logged"; exit 1; }
grep -Eq '^(True|False) ' "$folder/calls.log" || { echo "no result line was logged"; exit 1; }
grep -q "$key" "$folder/calls.log" && { echo "the signing key reached the log"; exit 1; }
printf '{"UserId": "example-user", "Port": %s}\n' "$port" > "$folder/no-token.json"
if "$client" --settings "$folder/no-token.json" --wait 60 FetchAllSaveDataAsync > "$folder/refused.log" 2>&1; then
    cat "$folder/refused.log"
    echo "a call without an identity token was answered"
    exit 1
fi
cat "$folder/refused.log"
grep -q "calls failed" "$folder/refused.log" || { echo "the refusal was not reported"; exit 1; }
grep -q "\[default\]" "$folder/server.log" && { cat "$folder/server.log"; echo "a stand-in answered in the development server"; exit 1; }
echo "answered with the token, refused without"
