# The whole set-up: `make run` starts the program (ARGS="..." are handed to it), `make test` builds and runs every test.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
TEST_DIR := build/test
RELEASE_DIR := build/release
TSAN_DIR := build/tsan

export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
# Precompiled headers are hashed by content; their definitions and time stamps need not match.
export CCACHE_SLOPPINESS := pch_defines,time_macros
export CCACHE_DIR ?= $(HOME)/.cache/kelvane-ccache
export QT_RCC_SOURCE_DATE_OVERRIDE := 1

.PHONY: run test tsan deps

deps:
	@bash scripts/install-deps.sh

run: deps
	@cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS)
	@bash scripts/run.sh $(RELEASE_DIR) $(ARGS)

# Unoptimised with line tables only: half the compile time of -O1 -g, and sanitizer reports still name lines.
test: deps
	@cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVANE_SANITIZE=ON \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

# The lock-free rings', the audio bridge's and the capture session's threaded tests under ThreadSanitizer, in a tree of their own.
tsan:
	@cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVANE_TSAN=ON \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
	@cmake --build $(TSAN_DIR) -j $(JOBS) --target kelvane_rings_tsan kelvane_bridge_tsan kelvane_session_tsan
	@TSAN_OPTIONS=halt_on_error=1 $(TSAN_DIR)/bin/kelvane_rings_tsan
	@TSAN_OPTIONS=halt_on_error=1 $(TSAN_DIR)/bin/kelvane_bridge_tsan
	@TSAN_OPTIONS=halt_on_error=1 $(TSAN_DIR)/bin/kelvane_session_tsan
