#!/usr/bin/env bash
# The layer check on a small tree where the wallet reaches up into the match three ways (in quotes, in angle
# brackets and by a relative path), the server reaches into the wallet, and the match includes the wallet below
# it. Usage: check_planted.sh BUILD, where BUILD holds the tree's compile_commands.json.
set -uo pipefail
here=$(dirname "$(readlink -f "$0")")
output=$("$here/../../.ci/layers" "$1" "$here" 2>&1)
status=$?
echo "$output"
fault=0
if ((status != 1)); then
    echo "FAULT: the check ended with $status, not 1" >&2
    fault=1
fi
expected=(
    'core/wallet/store.h:4: #include "match/turns/game_manager.h"'
    'core/wallet/saved_match.h:3: #include <match/turns/game_manager.h>'
    'core/wallet/store.cpp:1: #include "../../match/rules.h"'
    'server/room_host.cpp:1: #include <core/wallet/store.h>'
)
for line in "${expected[@]}"; do
    if ! grep -qF "$line" <<<"$output"; then
        echo "FAULT: not named: $line" >&2
        fault=1
    fi
done
if grep -qE '^[^ ]*(match/rules\.h|record\.h):' <<<"$output"; then
    echo "FAULT: a downward include is named" >&2
    fault=1
fi
exit $fault
