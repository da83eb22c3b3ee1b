#!/usr/bin/env bash
# Installs the game and runs the installed program as a player would, with a window that needs no display.
# usage: program_test.sh CMAKE BUILD_FOLDER
set -u

work=$(mktemp -d)
game=
trap '[[ $game ]] && kill -KILL "$game"; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses EXIT_CODE TEXT FLAG...
refuses() {
    local said
    said=$("$peelbox" "${@:3}" 2>&1)
    (($? == $1)) && [[ $said == "peelbox: "*"$2"* && $said != *$'\n'* ]] || fail "with '${*:3}' it said: $said"
}

"$1" --install "$2" --prefix "$work/installed" >/dev/null || fail "it does not install"
peelbox=$work/installed/bin/peelbox
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen

[[ $("$peelbox" --version) == "peelbox "[0-9]* ]] || fail "--version"
refuses 2 "unknown flag --bogus" --bogus
refuses 2 "--size needs a size" --size 0x0
refuses 2 "--data-dir needs a value" --data-dir
SDL_VIDEODRIVER=absent refuses 1 "no display"

"$peelbox" --size 180x320 2>"$work/log" &
game=$!
until grep -q "Game Started" "$work/log"; do
    kill -0 "$game" && ((SECONDS < 300)) || fail "the first level did not start: $(cat "$work/log")"
    sleep 0.1
done
refuses 1 "another copy of the game"
kill -TERM "$game"
wait "$game" || fail "it did not quit in good order: $(cat "$work/log")"
game=
[[ -s $work/data/peelbox/store.db ]] || fail "nothing was saved"
! grep -E '^[0-9:.]+ E ' "$work/log" || fail "it logged errors"

# ends_for_damage FILE COMMAND...: the start cannot go on, and no screen is left that could say so.
ends_for_damage() {
    local said
    said=$(timeout 120 "${@:2}" <<<'frames 300' 2>&1)
    (($? == 1)) && [[ $said == *"Scenes/$1.json: "* && $(tail -n 1 <<<"$said") == *": the game's files are damaged, "*"\"$1\""*"install the game again" ]] ||
        fail "with a damaged $1 '${*:2}' said: $said"
}

scenes=$work/installed/share/peelbox/Scenes
mkdir -p "$work/overlay/Scenes"
for scene in Entry DataLoading; do
    cp "$scenes/$scene.json" "$work/$scene.json"
    for damage in 'not JSON' '{"children": [{"Lump": {}}]}'; do
        echo "$damage" >"$scenes/$scene.json"
        ends_for_damage "$scene" "$peelbox" --size 180x320
        ends_for_damage "$scene" "$peelbox" --smoke-test
        mv "$scenes/$scene.json" "$work/overlay/Scenes/$scene.json"
        ends_for_damage "$scene" "$2/bin/playtest" --no-draw --overlay "$work/overlay"
        rm "$work/overlay/Scenes/$scene.json"
    done
    cp "$work/$scene.json" "$scenes/$scene.json"
done

rm -r "$scenes"
refuses 1 'no scene "Entry"'
