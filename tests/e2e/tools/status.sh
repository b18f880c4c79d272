#!/usr/bin/env bash
# Runs a command with standard error merged into standard output and prints
# its exit status as a last line "exit N", so that a test can check both.
"$@" 2>&1
echo "exit $?"
exit 0
