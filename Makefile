# The whole set-up: `make run` starts the program (ARGS="..." are handed to it), `make test` builds and runs every test,
# `make translations` refreshes the interface's catalogues from the window's documents,
# `make pictures` makes the README's pictures with the program's screenshot mode,
# `make bench` builds and runs the benchmarks, `make build-cost JOBS=2` measures a clean build of the test tree.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
# Tests at once: twice the jobs on two cores or fewer, where a test waiting on its peer leaves a core idle (on two
# loaded cores four at once took 21 minutes where two took 25); as many as the jobs on more, where more than cores
# slowed the run (eight cores: sixteen at once 15 minutes, eight about 12).
ifeq ($(filter-out 1 2,$(JOBS)),)
TEST_JOBS ?= $(shell echo $$((2 * $(JOBS))))
else
TEST_JOBS ?= $(JOBS)
endif
export TEST_JOBS
TEST_DIR := build/test
RELEASE_DIR := build/release
TSAN_DIR := build/tsan
BENCH_DIR := build/bench
# The test tree: unoptimised with line tables only (half the compile time of -O1 -g, and sanitizer reports still
# name lines).
# Batches of a dozen sources a translation unit (UNITY=OFF compiles file by file; switching a tree over compiles
# everything afresh: the compiler cache holds units, not files).
UNITY ?= ON
TEST_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVANE_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" \
              -DKELVANE_UNITY=$(UNITY)
# Every benchmark program: the kelvane_benchmarks(...) of the libraries' CMakeLists.txt.
BENCH_PROGRAMS := kelvane_core_bench kelvane_storage_bench kelvane_media_bench kelvane_http_bench kelvane_sip_bench \
                  kelvane_capture_bench kelvane_plugin_kelvane_bench kelvane_cli_bench \
                  kelvane_plugin_storage_bench \
                  kelvane_plugin_realtime_bench \
                  kelvane_webui_bench \
                  kelvane_mediastorage_ui_bench \
                  kelvane_app_bench
# A regular expression: only the benchmarks whose names match it run (BENCH_FILTER=Idle).
export BENCH_FILTER

export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
# Precompiled headers are hashed by content; their definitions and time stamps need not match.
export CCACHE_SLOPPINESS := pch_defines,time_macros
# The one option that names the clone's folder (CMakeLists.txt maps __FILE__ relative to it).
export CCACHE_IGNOREOPTIONS := -fmacro-prefix-map=*
# A precompiled header (over 100 MB) is hashed once a build, not again for every source compiled against it: on
# a loaded machine each of those hashes took five to seven seconds, longer than compiling the source against it.
export CCACHE_INODECACHE := true
export CCACHE_DIR ?= $(HOME)/.cache/kelvane-ccache
export QT_RCC_SOURCE_DATE_OVERRIDE := 1

.PHONY: run test tsan bench deps translations build-cost pictures

deps:
	@bash scripts/install-deps.sh

run: deps
	@cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_TESTS=OFF \
	  -DKELVANE_UNITY=$(UNITY) >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS)
	@bash scripts/run.sh $(RELEASE_DIR) $(ARGS)

test: deps
	@cmake -S . -B $(TEST_DIR) $(TEST_FLAGS) >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && ctest --output-on-failure -j $(TEST_JOBS) --timeout 300

# The interface's catalogues (app/translations) refreshed from the window's documents; commit what changes.
translations:
	@cmake -S . -B $(TEST_DIR) $(TEST_FLAGS) >/dev/null
	@cmake --build $(TEST_DIR) --target translations

# The README's pictures (docs/pictures), made by the program's own screenshot mode on a private X server in a
# throwaway profile (scripts/pictures.sh); commit what changes.
pictures: deps
	@cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_TESTS=OFF \
	  -DKELVANE_UNITY=$(UNITY) >/dev/null
	@JOBS=$(JOBS) bash scripts/pictures.sh $(RELEASE_DIR) docs/pictures

# What a clean test tree costs: a fresh clone of HEAD built on JOBS cores without the compiler cache; prints the
# wall time, the sum of the steps' times and the twenty costliest steps (scripts/build-cost.sh).
# UNITY=OFF measures the tree compiled file by file.
build-cost: deps
	@bash scripts/build-cost.sh $(JOBS) $(TEST_FLAGS)

# Threaded tests under ThreadSanitizer, in a tree of their own that instruments every library it builds: the
# lock-free rings, the audio bridge, the capture session, the capture controller's detector stop, the recording
# plugin turned off and on over an engine host, the exchange log, and the capture state the window is told
# from several threads. One program per line keeps merges easy.
TSAN_PROGRAMS := \
  kelvane_rings_tsan \
  kelvane_bridge_tsan \
  kelvane_session_tsan \
  kelvane_capture_control_tsan \
  kelvane_realtime_session_tsan \
  kelvane_recording_plugin_tsan \
  kelvane_exchange_tsan \
  kelvane_call_view_tsan \
  kelvane_qt_messages_tsan \
  kelvane_sound_tsan \
  kelvane_vocabulary_tsan \
  kelvane_telephone_switch_tsan \
  kelvane_capture_wiring_tsan

tsan:
	@cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVANE_TSAN=ON \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
	@cmake --build $(TSAN_DIR) -j $(JOBS) --target $(TSAN_PROGRAMS)
	@for program in $(TSAN_PROGRAMS); do TSAN_OPTIONS=halt_on_error=1 $(TSAN_DIR)/bin/$$program || exit 1; done

# Optimised, without sanitizers, in a tree of its own: each program prints its table, then its comparisons
# with the bare library beside it (some benchmarks carry theirs as counters). The peers they need (sipp,
# linphonec, baresip, a private PulseAudio daemon) are started by the benchmarks themselves.
bench: deps
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_TESTS=ON -DKELVANE_SANITIZE=OFF \
	  -DKELVANE_TSAN=OFF >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target $(BENCH_PROGRAMS)
	@failed=0; for program in $(BENCH_PROGRAMS); do \
	  echo "== $$program"; \
	  KELVANE_SOURCE_DIR=$(CURDIR) $(BENCH_DIR)/bin/$$program $${BENCH_FILTER:+"--benchmark_filter=$$BENCH_FILTER"} \
	    || failed=1; \
	done; exit $$failed
