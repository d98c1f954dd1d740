#!/bin/sh
# profile_avatar_check.sh FOLDER BRIM ARGS...: runs the game in FOLDER (its data and working folder,
# emptied first) with profile_avatar.script; the run must exit 0, write its six screenshots and leave a
# save whose player profile holds avatar 1.
folder="$1"
shift
rm -rf "$folder" && mkdir -p "$folder" || exit 1
cd "$folder" || exit 1
if ! XDG_DATA_HOME="$folder" "$@" > "$folder/run.log" 2>&1; then
    cat "$folder/run.log"
    echo "the run did not exit 0"
    exit 1
fi
for shot in profile_records.png profile_story.png profile_gallery.png profile_account.png avatar_picker.png \
            lobby_new_avatar.png; do
    if [ ! -f "$shot" ] || [ "$(wc -c < "$shot")" -lt 40000 ]; then
        echo "$shot is missing or shows next to nothing"
        exit 1
    fi
done
save="$folder/brim/BRIM_Save.json"
if ! tr -d ' \n' < "$save" | grep -q '"PlayerHeadId":1,'; then
    echo "the save does not hold the picked avatar"
    grep -o '"PlayerHeadId"[^,]*' "$save"
    exit 1
fi
echo "the picked avatar is the player's"
