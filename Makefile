# The two everyday commands: `make run` and `make test`; `make windows` and
# `make test-windows` for the Windows build; `make test-cross` for the Linux
# builds for arm64, s390x and i686; `make web` and `make test-web` for the page.
#
# Every build is a CMake preset (CMakePresets.json, `cmake --list-presets`):
# configured, built and tested in $(BUILD_DIR)/PRESET by `cmake --preset`,
# `cmake --build --preset` and `ctest --preset`, here and in tools/.

BUILD_DIR := build
SAMPLE    := examples/sample-charts.dat
# As many compile jobs and test processes as the machine has processors.
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(shell nproc)
export CTEST_PARALLEL_LEVEL ?= $(shell nproc)

# preset(NAME): configures the preset NAME quietly, then builds it.
preset = cmake --preset $(1) >/dev/null && cmake --build --preset $(1)

BUILD_PACKAGES := cmake=cmake g++=g++ ninja-build=ninja
TEST_PACKAGES  := libgtest-dev=/usr/include/gtest/gtest.h python3=python3

.PHONY: release run test golden sample

# The Release build of both programs, for run, sample, install and package.
release:
	@tools/ensure-packages $(BUILD_PACKAGES)
	@$(call preset,release)

run: release
	@mkdir -p $(BUILD_DIR)/run
	@cd $(BUILD_DIR)/run && rm -f AUTO.DAT && ../release/chart2auto ../../$(SAMPLE)
	@echo "Wrote $(BUILD_DIR)/run/AUTO.DAT: $$($(BUILD_DIR)/release/autodump --json $(BUILD_DIR)/run/AUTO.DAT | grep -c '^{"record":') records"
	@$(BUILD_DIR)/release/autodump $(BUILD_DIR)/run/AUTO.DAT

test:
	@tools/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES)
	@$(call preset,test)
	@ctest --preset test
	@$(MAKE) --no-print-directory test-sanitized

# Remakes every golden file (the sample's AUTO.DAT, what autodump's
# command-line cases in tests/cli expect, the extended arithmetic's vectors)
# from the test build; `git diff` shows the changes.
golden:
	@tools/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES)
	@cmake --preset test >/dev/null
	@cmake --build --preset golden

# Writes the synopsis of autodump's manual page (man/autodump.1.in) from its
# table of options and the forms of its command line; a test holds the page
# to them.
.PHONY: manual

manual:
	@tools/ensure-packages $(BUILD_PACKAGES)
	@cmake --preset test >/dev/null
	@cmake --build --preset test --target write_autodump_synopsis
	@$(BUILD_DIR)/test/write_autodump_synopsis man/autodump.1.in

# Rebuilds the bundled sample chart file from its generator.
sample: release
	@$(BUILD_DIR)/release/make_sample $(SAMPLE)

# Installing and packaging the Release build: both programs and their manual
# pages. `make install PREFIX=/usr DESTDIR=/tmp/stage` stages the files.
PREFIX  ?= /usr/local
DESTDIR ?=

.PHONY: install package

install: release
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR)/release --prefix "$(PREFIX)"

# The Debian package of this machine's architecture, in $(BUILD_DIR)/release.
package: release
	@echo "Built $$(tools/make-deb $(BUILD_DIR)/release $$(dpkg --print-architecture) \
	  $(BUILD_DIR)/release strip)"

# The Windows build: chart2auto.exe and autodump.exe cross-compiled with
# mingw-w64, and their tests run under Wine (tools/test-windows).
MINGW_PACKAGES := g++-mingw-w64-x86-64-posix=x86_64-w64-mingw32-g++-posix
# Where Wine is, as tools/wine-session says.
WINE           := $(shell bash -c '. tools/wine-session && echo "$$wine"')
WINE_PACKAGES  := g++-mingw-w64-i686-posix=i686-w64-mingw32-g++-posix wine64=$(WINE) \
                  googletest=/usr/src/googletest/googletest/src/gtest-all.cc

.PHONY: windows test-windows

windows:
	@tools/ensure-packages $(BUILD_PACKAGES) $(MINGW_PACKAGES)
	@$(call preset,windows-release)
	@for exe in chart2auto.exe autodump.exe; do \
	  tools/check-imports x86_64-w64-mingw32-objdump $(BUILD_DIR)/windows-release/$$exe \
	    || exit 1; done
	@echo "Wrote $(BUILD_DIR)/windows-release/chart2auto.exe and autodump.exe"

test-windows:
	@tools/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES) $(MINGW_PACKAGES) $(WINE_PACKAGES)
	@tools/test-windows

# Writes src/dump/numbers/double_scales.cc, the scales by which autodump
# finds a double's shortest digits; the tests check it with --check.
.PHONY: double-scales

double-scales:
	@tools/write-double-scales

# Reads the code pages of every Windows locale off Windows under Wine into
# src/platform/code_page_data.cc and tests/data/unix-locales.tsv (a few
# minutes: one run for each of some 600 locales); `git diff` shows what
# changed. `make test-windows` reads them
# again and compares.
.PHONY: code-pages

code-pages:
	@tools/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES) $(MINGW_PACKAGES) $(WINE_PACKAGES)
	@$(call preset,windows-release)
	@tools/read-code-pages $(BUILD_DIR)/windows-release/code_page_probe.exe

# The Linux builds for arm64, for s390x (big-endian) and for i686 (32-bit):
# cross-compiled with Debian's compilers, every test run under qemu-user, and
# their AUTO.DAT set beside this machine's and the Windows build's
# (tools/test-cross). The cross-check runs every build under the Unix locale
# of each pair of code pages: with every locale installed, the shell that
# starts the Windows build under Wine can set each of them too.
CROSS_PACKAGES := g++-aarch64-linux-gnu=aarch64-linux-gnu-g++ \
                  g++-s390x-linux-gnu=s390x-linux-gnu-g++ g++-i686-linux-gnu=i686-linux-gnu-g++ \
                  qemu-user=/usr/bin/qemu-s390x \
                  googletest=/usr/src/googletest/googletest/src/gtest-all.cc \
                  wine64=$(WINE) locales-all=/usr/lib/locale/locale-archive

.PHONY: test-cross

test-cross: windows
	@tools/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES) $(CROSS_PACKAGES)
	@tools/test-cross

# The whole suite again under AddressSanitizer and UBSan, built with clang so
# that the fuzzers' committed inputs replay in the same run. `make test` ends
# with it; `make fuzz` fuzzes each harness for FUZZ_SECONDS, one at a time.
# The fuzzer runtime of this machine's processor where clang itself looks
# for it; the bare name, which no command has, while clang or the runtime is
# missing.
CLANG_FUZZER_RT = $(shell rt=libclang_rt.fuzzer-$$(uname -m).a; \
                    clang -print-file-name=$$rt 2>/dev/null || echo $$rt)
STRESS_PACKAGES = clang=clang++ libclang-rt-dev=$(CLANG_FUZZER_RT) valgrind=valgrind
FUZZERS      := real6_fuzzer record_conversion_fuzzer whole_run_fuzzer dump_fuzzer
FUZZ_SECONDS ?= 60
FUZZ_MAX_LEN_real6_fuzzer             := 22
FUZZ_MAX_LEN_record_conversion_fuzzer := 1788
FUZZ_MAX_LEN_whole_run_fuzzer         := 48000
FUZZ_MAX_LEN_dump_fuzzer              := 8000

# fuzz-one(NAME): fuzzes NAME from the committed seeds and from what earlier
# sessions found; new finds stay in the build folder.
fuzz-one = mkdir -p $(BUILD_DIR)/fuzz/corpus/$(1) $(BUILD_DIR)/fuzz/findings && \
  nice -n 10 $(BUILD_DIR)/fuzz/$(1) -max_total_time=$(FUZZ_SECONDS) \
    -max_len=$(FUZZ_MAX_LEN_$(1)) -print_final_stats=1 \
    -artifact_prefix=$(BUILD_DIR)/fuzz/findings/$(1)- \
    $(BUILD_DIR)/fuzz/corpus/$(1) fuzz/corpus/$(1)

.PHONY: test-sanitized fuzz

test-sanitized:
	@tools/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES) $(STRESS_PACKAGES)
	@$(call preset,sanitized)
	@ctest --preset sanitized

fuzz:
	@tools/ensure-packages $(BUILD_PACKAGES) $(STRESS_PACKAGES)
	@$(call preset,fuzz)
	@$(foreach f,$(FUZZERS),$(call fuzz-one,$(f)) && ) true

# The extended arithmetic against the x87, 10^7 random cases of each
# operation and of each sum of the conversion (x86-64 only; `make test` runs
# 10^5). EXTENDED_CASES sets another count.
EXTENDED_CASES ?= 10000000

.PHONY: test-extended-long

test-extended-long:
	@tools/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES)
	@$(call preset,extended-long)
	@$(BUILD_DIR)/extended-long/extended80_long_check $(EXTENDED_CASES)

# Benchmarks, in Release: the parts and the whole run in-process, then the
# whole process against its floor program (bench/compare_processes.sh), then
# autodump's throughput, its time against md5sum's on the same files, and its
# peak memory (bench/autodump_throughput.sh).
BENCH_PACKAGES := libbenchmark-dev=/usr/include/benchmark/benchmark.h valgrind=valgrind \
                  strace=strace time=/usr/bin/time
BENCH_RUNS ?= 400

.PHONY: bench

bench:
	@tools/ensure-packages $(BUILD_PACKAGES) $(BENCH_PACKAGES)
	@$(call preset,bench)
	@$(BUILD_DIR)/bench/chart2auto_bench
	@bench/compare_processes.sh $(BUILD_DIR)/bench/chart2auto \
	  $(BUILD_DIR)/bench/process_floor $(SAMPLE) $(BENCH_RUNS)
	@bench/autodump_throughput.sh $(BUILD_DIR)/bench/autodump \
	  $(BUILD_DIR)/bench/chart2auto $(SAMPLE) $(BUILD_DIR)/bench/seeded_bytes

# The page: the converter and autodump as WebAssembly (emscripten), with the
# page's files, as a static site in $(BUILD_DIR)/web, its scripts bundled by
# esbuild from npm. `make test-web` type-checks the page's scripts
# (TypeScript's tsc), runs the module's tests under Node, against the console
# converter, and the page's test in headless Chromium, driven by
# puppeteer-core. The npm packages are pinned by tests/web/package-lock.json
# (no browser is downloaded).
WEB_PACKAGES  := emscripten=emcc nodejs=node npm=npm
PAGE_PACKAGES := chromium=/usr/bin/chromium
NPM_DIR       := $(BUILD_DIR)/npm

.PHONY: web test-web

web: $(NPM_DIR)/node_modules/.package-lock.json
	@tools/ensure-packages $(BUILD_PACKAGES) $(WEB_PACKAGES)
	@$(call preset,wasm)
	@echo "Wrote $(BUILD_DIR)/web: $$(du -cb $(BUILD_DIR)/web/* | tail -1 | cut -f1) bytes in $$(ls $(BUILD_DIR)/web | wc -l) files"

$(NPM_DIR)/node_modules/.package-lock.json: tests/web/package.json tests/web/package-lock.json
	@tools/ensure-packages $(WEB_PACKAGES)
	@mkdir -p $(NPM_DIR)
	@cp tests/web/package.json tests/web/package-lock.json $(NPM_DIR)/
	@cd $(NPM_DIR) && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error

test-web: release web
	@tools/ensure-packages $(PAGE_PACKAGES)
	@rm -f $(BUILD_DIR)/wasm/page-timing.txt && ctest --preset wasm
	@cat $(BUILD_DIR)/wasm/page-timing.txt

# The release files (tools/dist) into $(BUILD_DIR)/dist, and each of them
# unpacked and run as a user would (tools/test-dist). DIST_ARTIFACTS names
# them; a producer that is missing fails the run.
DIST_ARTIFACTS ?= linux-x86_64 linux-aarch64 windows-x86_64 windows-i686 web deb-amd64 deb-arm64
DIST_PACKAGES  := $(BUILD_PACKAGES) $(MINGW_PACKAGES) $(WEB_PACKAGES) \
                  g++-mingw-w64-i686-posix=i686-w64-mingw32-g++-posix \
                  g++-aarch64-linux-gnu=aarch64-linux-gnu-g++ zip=zip groff-base=groff \
                  libc6-dev:arm64=/usr/lib/aarch64-linux-gnu/libc.a
# The C libraries that the static Linux programs link: Debian's own packages
# of each processor, kept at their newest (tools/current-libc).
DIST_LIBC      := libc6-dev:amd64 libc6-dev:arm64
TEST_DIST_PACKAGES := unzip=unzip wine64=$(WINE) lintian=lintian man-db=man \
                      groff-base=groff qemu-user=/usr/bin/qemu-aarch64 gnupg=gpg $(PAGE_PACKAGES) \
                      python3-debian=/usr/lib/python3/dist-packages/debian/copyright.py

.PHONY: dist test-dist check-reproducible

dist: $(NPM_DIR)/node_modules/.package-lock.json
	@tools/ensure-packages $(DIST_PACKAGES)
	@tools/current-libc $(DIST_LIBC)
	@tools/dist $(DIST_ARTIFACTS)

test-dist: dist $(NPM_DIR)/node_modules/.package-lock.json
	@tools/ensure-packages $(TEST_DIST_PACKAGES)
	@tools/test-dist $(DIST_ARTIFACTS)

# make dist again in a fresh clone of the last commit, and the two
# SHA256SUMS compared.
check-reproducible: dist
	@rm -rf $(BUILD_DIR)/clone && git clone -q . $(BUILD_DIR)/clone
	@$(MAKE) --no-print-directory -C $(BUILD_DIR)/clone dist DIST_ARTIFACTS="$(DIST_ARTIFACTS)"
	@cmp $(BUILD_DIR)/dist/SHA256SUMS $(BUILD_DIR)/clone/build/dist/SHA256SUMS && \
	  echo "Reproducible: $(BUILD_DIR)/clone/build/dist gives the same files"

# Every package that CI's steps need, in the order they need them: .ci/run
# installs them while its first steps build, each step's own check then finds
# its packages installed, or waits for the install under way. Before its
# first step, ci-upgrades brings to their new versions the packages already
# on the machine that those installs would upgrade (the C library among
# them), so that no library is replaced while the tests start programs.
CI_PACKAGES  = $(BUILD_PACKAGES) $(TEST_PACKAGES) -- $(STRESS_PACKAGES) \
               -- $(MINGW_PACKAGES) $(WINE_PACKAGES) -- $(CROSS_PACKAGES) \
               -- $(WEB_PACKAGES) $(PAGE_PACKAGES) -- $(DIST_PACKAGES) $(TEST_DIST_PACKAGES)

.PHONY: ci-upgrades ci-packages

ci-upgrades:
	@tools/ensure-packages --upgrades-only $(CI_PACKAGES)

ci-packages:
	@tools/ensure-packages $(CI_PACKAGES)
