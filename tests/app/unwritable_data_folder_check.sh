#!/bin/sh
# unwritable_data_folder_check.sh FOLDER BRIM ARGS...: runs the game with a data folder that cannot be
# made (a plain file lies where it should be), then checks that the player was told in the game that
# progress cannot be saved and that the run ended with the status of its own (4).
folder="$1"
shift
rm -rf "$folder" "$folder.log" && mkdir -p "$(dirname "$folder")" && printf 'not a folder' > "$folder" || exit 1
XDG_DATA_HOME="$folder" "$@" > "$folder.log" 2>&1
status=$?
cat "$folder.log"
echo "status $status"
if ! grep -q "SaveFailureNotice: progress cannot be saved" "$folder.log" ||
    ! grep -q "Script: popup PopupUI_Message reached" "$folder.log"; then
    echo "the player was not told"
    exit 1
fi
if [ "$status" -ne 4 ]; then
    echo "the run did not end with 4"
    exit 1
fi
