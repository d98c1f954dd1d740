#!/bin/sh
# screenshots_check.sh FOLDER SHOTS BRIM ARGS...: runs the game in FOLDER (its data folder and working
# folder, emptied first), then checks that the run exited 0 and that each screenshot named in SHOTS
# (space-separated PNG file names) was written there as a 1920 x 1080 picture with something on it.
# BRIM_DATA_FILE, when set, names a file copied into the run's data folder (brim/) before it starts.
folder="$1"
shots="$2"
shift 2
rm -rf "$folder" && mkdir -p "$folder" || exit 1
cd "$folder" || exit 1
# A file the run needs in its data folder from the start (BRIM_DATA_FILE), as the game keeps it there.
if [ -n "$BRIM_DATA_FILE" ]; then
    mkdir -p "$folder/brim" && cp "$BRIM_DATA_FILE" "$folder/brim/" || exit 1
fi
if ! XDG_DATA_HOME="$folder" "$@" > "$folder/run.log" 2>&1; then
    cat "$folder/run.log"
    echo "the run did not exit 0"
    exit 1
fi
for shot in $shots; do
    if [ ! -f "$shot" ]; then
        echo "$shot was not written"
        exit 1
    fi
    # The PNG header's width and height (bytes 16 to 23, big-endian).
    size=$(od -An -tu1 -j16 -N8 "$shot" | tr -s ' ' | sed 's/^ //')
    if [ "$size" != "0 0 7 128 0 0 4 56" ]; then
        echo "$shot is not 1920 x 1080 ($size)"
        exit 1
    fi
    # A screen of one colour compresses to almost nothing.
    if [ "$(wc -c < "$shot")" -lt 40000 ]; then
        echo "$shot shows next to nothing"
        exit 1
    fi
    echo "$shot: 1920 x 1080, $(wc -c < "$shot") bytes"
done
