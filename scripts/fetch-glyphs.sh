#!/usr/bin/env bash
# Maintainer's script: fetches the one pinned version of the open-source Fluent UI System Icons from the npm
# registry (`npm pack`, nothing installed, nothing run) and writes the program's two glyph sets into
# app/glyphs/filled and app/glyphs/regular, every drawing filled with #212121, with the set's licence beside
# them. The files are committed: building needs neither the network nor npm. Run it again only to change the
# pinned version or the table below, and look at what changed before committing.
set -euo pipefail

version=1.1.343
here=$(cd "$(dirname "$0")/.." && pwd)
out=$here/app/glyphs

# Our name, then the package's 24-pixel drawing (its file name without "_24_<style>.svg"). Where the set has
# no drawing of our name, the nearest drawing of the set stands in, as written here.
table='
apps                apps
arrow-import        arrow_import
book-contacts       book_contacts
call                call
call-checkmark      call_checkmark
call-dismiss        call_dismiss
call-end            call_end
call-inbound        call_inbound
call-missed         call_missed
call-outbound       call_outbound
call-pause          call_pause
call-prohibited     call_prohibited
call-swap           arrow_swap
chevron-left        chevron_left
chevron-right       chevron_right
chevron-up          chevron_up
clock               clock
copy                copy
cut                 cut
delete              delete
dialpad             dialpad
dismiss             dismiss
edit                edit
flash               flash
folder-open         folder_open
globe               globe
history             history
hold                pause
library             library
merge               merge
mic                 mic
mic-off             mic_off
more-vertical       more_vertical
paste               clipboard_paste
person-add          person_add
pin                 pin
pulse               pulse
record              record
record-pause        pause_circle
record-stop         record_stop
redial              arrow_repeat_all
redo                arrow_redo
resume              play
save                save
select-all          select_all_on
settings            settings
sparkle             sparkle
speaker             speaker_2
split               arrow_split
star                star
transfer            call_transfer
undo                arrow_undo
'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "@fluentui/svg-icons@$version" >/dev/null)
tar -xzf "$work"/fluentui-svg-icons-$version.tgz -C "$work"
icons=$work/package/icons

rm -rf "$out/filled" "$out/regular"
mkdir -p "$out/filled" "$out/regular"
count=0
while read -r ours theirs; do
  [ -n "$ours" ] || continue
  for style in filled regular; do
    from=$icons/${theirs}_24_${style}.svg
    [ -f "$from" ] || { echo "the package has no $(basename "$from")" >&2; exit 1; }
    # Only <svg> and <path>: anything else (a script, a foreign object, a reference) is not taken.
    if grep -oE '<[a-zA-Z]+' "$from" | grep -qv -e '^<svg$' -e '^<path$'; then
      echo "$(basename "$from") holds more than paths" >&2; exit 1
    fi
    grep -q 'viewBox="0 0 24 24"' "$from" || { echo "$(basename "$from") is not drawn on 24 x 24" >&2; exit 1; }
    sed -E -e 's/ fill="[^"]*"//g' -e 's/<path /<path fill="#212121" /g' "$from" > "$out/$style/$ours.svg"
    count=$((count + 1))
  done
done <<< "$table"

# The package declares its licence ("MIT" in package.json) and ships no licence file: the set's own text.
cat > "$out/LICENSE" <<'LICENCE'
The drawings in filled/ and regular/ are from Fluent UI System Icons (npm package @fluentui/svg-icons),
recoloured to one grey.

MIT License

Copyright (c) 2020 Microsoft Corporation

Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE.
LICENCE
echo "wrote $count drawings and the licence into $out"
