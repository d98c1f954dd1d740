#!/bin/sh
# rebuild_keeps_edits_check.sh CMAKE COPY_SCRIPT BUILT_CONTENT EDITED_CONTENT FOLDER: EDITED_CONTENT is a
# build's content (a copy of BUILT_CONTENT, whose layouts the build's copy step put there) in which the
# map editor saved layout 0. The copy step runs over it twice from a source of its own (a copy of
# BUILT_CONTENT): once as it is, then after layouts 0 and 1 and another file changed in the source. The
# edited layout 0 is kept (and the step says so); layout 1 and the other file come from the source.
cmake="$1"
script="$2"
built="$3"
edited="$4"
folder="$5"
rm -rf "$folder" && mkdir -p "$folder" && cp -R "$built" "$folder/source" || exit 1
copy() {
    "$cmake" -DSOURCE="$folder/source" -DDESTINATION="$edited" -DRECORD="$folder/copied" -P "$script" \
        > "$folder/copy-$1.log" 2>&1 || { cat "$folder/copy-$1.log"; echo "the copy step failed"; exit 1; }
    cat "$folder/copy-$1.log"
}
layouts="$edited/TextAsset"
if cmp -s "$layouts/MapData_0.json" "$folder/source/TextAsset/MapData_0.json"; then
    echo "the editor's save did not change layout 0"
    exit 1
fi
cp "$layouts/MapData_0.json" "$folder/edited-layout0.json"
# What the copy step noted of the layouts it put into the build's content.
mkdir -p "$folder/copied" && cp "$built"/TextAsset/MapData_*.json "$folder/copied/" || exit 1
copy first
printf '\n' >> "$folder/source/TextAsset/MapData_0.json"
printf '\n' >> "$folder/source/TextAsset/MapData_1.json"
printf 'Changed in the source\n' >> "$folder/source/StaffList.txt"
copy second
status=0
if ! cmp -s "$layouts/MapData_0.json" "$folder/edited-layout0.json"; then
    echo "the rebuild overwrote the edited layout 0"
    status=1
fi
if ! grep -q "Kept the edited layout $layouts/MapData_0.json; its source .* changed" "$folder/copy-second.log"; then
    echo "the rebuild did not say it kept the edited layout over its changed source"
    status=1
fi
for file in TextAsset/MapData_1.json StaffList.txt; do
    if ! cmp -s "$edited/$file" "$folder/source/$file"; then
        echo "the rebuild did not copy the changed $file"
        status=1
    fi
done
exit $status
