#!/bin/sh
# Runs a command inside a session bus of its own with an unlocked keyring in a home of its own.
set -e
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
printf 'keyring-of-the-test\n' | gnome-keyring-daemon --unlock --components=secrets >/dev/null
CORVANE_REQUIRE_KEYRING=1 "$@"
