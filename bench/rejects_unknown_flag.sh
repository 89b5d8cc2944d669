#!/bin/sh
# Runs a benchmark program with a flag it does not know: it must name the flag and fail.
# The empty filter keeps a program that takes the flag from running its benchmarks.
out=$("$1" --benchmark_filter='^$' --no-such-flag 2>&1) && {
  echo "$1 took --no-such-flag"
  exit 1
}
echo "$out" | grep -q "unrecognized command-line flag: --no-such-flag" || {
  echo "$out"
  exit 1
}
