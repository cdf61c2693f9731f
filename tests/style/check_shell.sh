#!/usr/bin/env bash
# Fails on what shellcheck finds in the project's shell scripts. Each script that runs is
# checked together with the helpers it sources, which only make sense in its company.
set -euo pipefail
cd "$1"
scripts=()
while read -r file; do
    head -n 1 "$file" | grep -q '^#!' && scripts+=("$file")
done < <(git ls-files '*.sh' .ci/run)
shellcheck --check-sourced "${scripts[@]}"
echo "${#scripts[@]} shell scripts checked, with what they source"
