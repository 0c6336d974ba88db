#!/usr/bin/env bash
# docs/reference.md is what the generator makes from today's table and headers.
#   reference_current.sh MAKE_REFERENCE SOURCE_DIR
echo "[ RUN      ] Reference.MatchesTheTable"
if "$1" --check "$2" "$2/docs/reference.md"; then
    echo "[       OK ] Reference.MatchesTheTable"
else
    echo "[  FAILED  ] Reference.MatchesTheTable"
    exit 1
fi
