#!/usr/bin/env bash
# include_check_test.sh ROOT FOLDER: runs scripts/check-includes.sh of ROOT on small trees made below FOLDER
# with the layer order of ROOT: each planted upward include fails the check with its line, and a tree
# whose includes all run downwards (in every form) passes.
set -uo pipefail
root="$1"
# The trees are made in a folder of their own below FOLDER, so that a FOLDER given by mistake (a
# checkout, say) loses nothing.
folder="$2/include-check-trees"
check="$root/scripts/check-includes.sh"
failures=0

# A fresh tree with the repository's layer order, no known upward includes and two downward headers.
fresh() {
  rm -rf "$folder" && mkdir -p "$folder/scripts" || exit 1
  cp "$root/scripts/include-layers.txt" "$folder/scripts/"
  : > "$folder/scripts/upward-includes.txt"
  plant screens/lobby/LobbySetup.h '#pragma once'
  plant app/GameSetup.h '#pragma once'
  plant shop/ShopSetup.h '#pragma once'
  plant core/services/ServiceSlot.h '#pragma once'
}

# plant PATH LINE...: writes the lines to PATH below the tree.
plant() {
  local path="$folder/$1"
  shift
  mkdir -p "$(dirname "$path")" && printf '%s\n' "$@" > "$path"
}

# fails NAME EXPECTED: the check fails and prints EXPECTED.
fails() {
  local output status
  output="$(bash "$check" "$folder" 2>&1)"
  status=$?
  if [ "$status" -eq 0 ] || ! grep -qxF "$2" <<< "$output"; then
    echo "FAIL $1: the check should fail with \"$2\"; it ended with $status:"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "ok   $1: $2"
  fi
}

fresh
plant shop/screen/MainUI_IAP.cpp '#include "screens/lobby/LobbySetup.h"'
fails "the shop includes the screens" "shop/screen/MainUI_IAP.cpp -> screens/lobby/LobbySetup.h"

fresh
plant shop/screen/MainUI_IAP.cpp '#include "../../screens/lobby/LobbySetup.h"'
fails "an upward include written with ../" "shop/screen/MainUI_IAP.cpp -> screens/lobby/LobbySetup.h"

fresh
plant core/services/ServiceSlot.inl '#pragma once' '#include "app/GameSetup.h"'
fails "an upward include in a .inl" "core/services/ServiceSlot.inl -> app/GameSetup.h"

fresh
plant core/tween/Ease.ipp '  #  include <app/GameSetup.h>'
fails "an upward <…> include in a .ipp" "core/tween/Ease.ipp -> app/GameSetup.h"

fresh
plant core/services/Probe.hpp '#if __has_include("../../app/GameSetup.h")' '#endif'
fails "an upward __has_include in a .hpp" "core/services/Probe.hpp -> app/GameSetup.h"

fresh
plant app/Setup.h '#pragma once'
plant core/services/Slots.cc '#include "./../../app/Setup.h"'
fails "an upward include through ./ and ../ in a .cc" "core/services/Slots.cc -> app/Setup.h"

fresh
plant core/services/Slots.tpp '#include SLOTS_HEADER'
fails "an include the check cannot read" "core/services/Slots.tpp: #include SLOTS_HEADER"

fresh
printf '%s\n' 'core/services/Gone.h -> app/GameSetup.h' > "$folder/scripts/upward-includes.txt"
fails "a listed upward include that is gone" "core/services/Gone.h -> app/GameSetup.h"

# Downward includes in every form pass, and so does an include of a file beside the includer.
fresh
plant screens/lobby/LobbyScreen.cpp '#include "LobbySetup.h"' '#include "../../shop/ShopSetup.h"' \
  '#include <shop/ShopSetup.h>' '#include <vector>' '#include <net/if.h>'
plant shop/screen/MainUI_IAP.inl '#include "../ShopSetup.h"' '#include "core/services/ServiceSlot.h"'
if output="$(bash "$check" "$folder" 2>&1)"; then
  echo "ok   downward includes pass: $output"
else
  echo "FAIL downward includes should pass:"
  echo "$output"
  failures=$((failures + 1))
fi

rm -rf "$folder"
exit $((failures > 0))
