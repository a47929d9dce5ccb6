#!/bin/sh
# The compiler launcher of targets with precompiled headers: a header is made afresh. Left in place, the old one
# is found by GCC's -include and hashed by ccache into the new one's cache key, so no two builds of a header (nor
# a clone in another folder) share it, and every source compiled against it misses the cache as well. Made from
# nothing, it is served from the cache byte for byte, and so are the sources built on it.
previous=
for word in "$@"; do
  if [ "$previous" = "-o" ]; then
    case $word in *.gch) rm -f "$word" ;; esac
  fi
  previous=$word
done
exec "$@"
