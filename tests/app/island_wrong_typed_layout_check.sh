#!/bin/sh
# island_wrong_typed_layout_check.sh FOLDER CONTENT BRIM ARGS...: runs the game over a copy of the content
# (links to it) whose first island layout has a building position written as text, then checks that the
# member is logged with its path, the island is not built and its notice returns to the lobby.
folder="$1"
content="$2"
shift 2
rm -rf "$folder" && mkdir -p "$folder/content/TextAsset" "$folder/data" || exit 1
for entry in "$content"/*; do
    [ "$(basename "$entry")" = TextAsset ] || ln -s "$entry" "$folder/content/" || exit 1
done
for file in "$content"/TextAsset/*; do
    [ "$(basename "$file")" = MapData_0.json ] || ln -s "$file" "$folder/content/TextAsset/" || exit 1
done
# "Pos": {"x": ..., "y": ...} of building 3 becomes "Pos": "here".
awk '/"BuildingSettings"/ && !done { inside = 1 } inside && /"3": \{/ { building = 1 }
     building && /"Pos": \{/ { sub(/"Pos": \{.*/, "\"Pos\": \"here\","); print; skip = 1; next }
     skip { if ($0 ~ /\}/) { skip = 0; building = 0; inside = 0; done = 1 } ; next } { print }' \
    "$content/TextAsset/MapData_0.json" > "$folder/content/TextAsset/MapData_0.json" || exit 1
cd "$folder" && XDG_DATA_HOME="$folder/data" "$@" --content "$folder/content" > "$folder/run.log" 2>&1
status=$?
cat "$folder/run.log"
echo "status $status"
grep -q "MapData_0.json BuildingSettings.3.Pos: expected object, found string" "$folder/run.log" || {
    echo "the member's path was not logged"
    exit 1
}
for line in "island 0 has no layout" "start-up step 1 failed" "Script: popup PopupUI_Message reached" \
    "Script: screenshot notice.png written" "Script: scene MainLobby reached"; do
    grep -q "$line" "$folder/run.log" || {
        echo "missing: $line"
        exit 1
    }
done
[ "$status" -eq 0 ] || exit 1
