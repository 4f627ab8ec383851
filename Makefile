# The two everyday commands: `make run` and `make test`; `make windows` and
# `make test-windows` for the Windows build; `make test-cross` for the Linux
# builds for arm64 and s390x; `make web` and `make test-web` for the page.

BUILD_DIR ?= build
SAMPLE    := examples/sample-charts.dat
# Warnings are errors in CI.
CMAKE_FLAGS := -G Ninja $(if $(CI),-DCHART2AUTO_WERROR=ON)

BUILD_PACKAGES := cmake=cmake g++=g++ ninja-build=ninja
TEST_PACKAGES  := libgtest-dev=/usr/include/gtest/gtest.h python3=python3

.PHONY: release run test sample

# The Release build of both programs, for run, sample, install and package.
release:
	@tools/ensure-packages $(BUILD_PACKAGES)
	@cmake -S . -B $(BUILD_DIR)/release $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release \
	  -DCHART2AUTO_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_DIR)/release -j 2 --target chart2auto autodump make_sample

run: release
	@mkdir -p $(BUILD_DIR)/run
	@cd $(BUILD_DIR)/run && rm -f AUTO.DAT && ../release/chart2auto ../../$(SAMPLE)
	@echo "Wrote $(BUILD_DIR)/run/AUTO.DAT: $$(( $$(stat -c %s $(BUILD_DIR)/run/AUTO.DAT) / 484 )) records"
	@$(BUILD_DIR)/release/src/dump/autodump $(BUILD_DIR)/run/AUTO.DAT

test:
	@tools/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES)
	@cmake -S . -B $(BUILD_DIR)/test $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR)/test -j 2
	@cd $(BUILD_DIR)/test && ctest --output-on-failure -j 2
	@$(MAKE) --no-print-directory test-sanitized

# Rebuilds the bundled sample chart file from its generator.
sample: release
	@$(BUILD_DIR)/release/tools/make_sample $(SAMPLE)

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
WINE_PACKAGES  := g++-mingw-w64-i686-posix=i686-w64-mingw32-g++-posix wine64=/usr/lib/wine/wine64 \
                  googletest=/usr/src/googletest/googletest/src/gtest-all.cc

.PHONY: windows test-windows

windows:
	@tools/ensure-packages $(BUILD_PACKAGES) $(MINGW_PACKAGES)
	@cmake -S . -B $(BUILD_DIR)/windows-release $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release \
	  -DCHART2AUTO_TESTS=OFF -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake >/dev/null
	@cmake --build $(BUILD_DIR)/windows-release -j 2 --target chart2auto autodump
	@for exe in chart2auto.exe src/dump/autodump.exe; do \
	  tools/check-imports x86_64-w64-mingw32-objdump $(BUILD_DIR)/windows-release/$$exe \
	    || exit 1; done
	@echo "Wrote $(BUILD_DIR)/windows-release/chart2auto.exe and src/dump/autodump.exe"

test-windows:
	@tools/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES) $(MINGW_PACKAGES) $(WINE_PACKAGES)
	@tools/test-windows $(BUILD_DIR) $(CMAKE_FLAGS)

# The Linux builds for arm64 and for s390x (big-endian): cross-compiled with
# Debian's compilers, every test run under qemu-user, and their AUTO.DAT set
# beside this machine's and the Windows build's (tools/test-cross).
CROSS_PACKAGES := g++-aarch64-linux-gnu=aarch64-linux-gnu-g++ \
                  g++-s390x-linux-gnu=s390x-linux-gnu-g++ qemu-user=/usr/bin/qemu-s390x \
                  googletest=/usr/src/googletest/googletest/src/gtest-all.cc \
                  wine64=/usr/lib/wine/wine64

.PHONY: test-cross

test-cross: windows
	@tools/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES) $(CROSS_PACKAGES)
	@tools/test-cross $(BUILD_DIR) $(BUILD_DIR)/windows-release/chart2auto.exe $(CMAKE_FLAGS)

# The whole suite again under AddressSanitizer and UBSan, built with clang so
# that the fuzzers' committed inputs replay in the same run. `make test` ends
# with it; `make fuzz` fuzzes each harness for FUZZ_SECONDS, one at a time.
# The fuzzer runtime where clang itself looks for it; the bare name, which
# no command has, while clang or the runtime is missing.
CLANG_FUZZER_RT = $(shell clang -print-file-name=libclang_rt.fuzzer-x86_64.a 2>/dev/null \
                    || echo libclang_rt.fuzzer-x86_64.a)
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
  nice -n 10 $(BUILD_DIR)/fuzz/fuzz/$(1) -max_total_time=$(FUZZ_SECONDS) \
    -max_len=$(FUZZ_MAX_LEN_$(1)) -print_final_stats=1 \
    -artifact_prefix=$(BUILD_DIR)/fuzz/findings/$(1)- \
    $(BUILD_DIR)/fuzz/corpus/$(1) fuzz/corpus/$(1)

.PHONY: test-sanitized fuzz

test-sanitized:
	@tools/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES) $(STRESS_PACKAGES)
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD_DIR)/sanitized $(CMAKE_FLAGS) \
	  -DCHART2AUTO_SANITIZE=ON -DCHART2AUTO_FUZZ=ON >/dev/null
	@cmake --build $(BUILD_DIR)/sanitized -j 2
	@cd $(BUILD_DIR)/sanitized && ctest --output-on-failure -j 2

fuzz:
	@tools/ensure-packages $(BUILD_PACKAGES) $(STRESS_PACKAGES)
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD_DIR)/fuzz $(CMAKE_FLAGS) \
	  -DCHART2AUTO_FUZZ=ON -DCHART2AUTO_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_DIR)/fuzz -j 2
	@$(foreach f,$(FUZZERS),$(call fuzz-one,$(f)) && ) true

# The extended arithmetic against the x87, 10^7 random cases of each
# operation and of each sum of the conversion (x86-64 only; `make test` runs
# 10^5). EXTENDED_CASES sets another count.
EXTENDED_CASES ?= 10000000

.PHONY: test-extended-long

test-extended-long:
	@tools/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES)
	@cmake -S . -B $(BUILD_DIR)/extended-long $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD_DIR)/extended-long -j 2 --target extended80_long_check
	@$(BUILD_DIR)/extended-long/tests/extended/extended80_long_check $(EXTENDED_CASES)

# Benchmarks, in Release: the parts and the whole run in-process, then the
# whole process against its floor program (bench/compare_processes.sh), then
# autodump's throughput and peak memory (bench/autodump_throughput.sh).
BENCH_PACKAGES := libbenchmark-dev=/usr/include/benchmark/benchmark.h valgrind=valgrind \
                  strace=strace time=/usr/bin/time
BENCH_RUNS ?= 400

.PHONY: bench

bench:
	@tools/ensure-packages $(BUILD_PACKAGES) $(BENCH_PACKAGES)
	@cmake -S . -B $(BUILD_DIR)/bench $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release \
	  -DCHART2AUTO_TESTS=OFF -DCHART2AUTO_BENCH=ON >/dev/null
	@cmake --build $(BUILD_DIR)/bench -j 2
	@$(BUILD_DIR)/bench/bench/chart2auto_bench
	@bench/compare_processes.sh $(BUILD_DIR)/bench/chart2auto \
	  $(BUILD_DIR)/bench/bench/process_floor $(SAMPLE) $(BENCH_RUNS)
	@bench/autodump_throughput.sh $(BUILD_DIR)/bench/src/dump/autodump \
	  $(BUILD_DIR)/bench/chart2auto $(SAMPLE)

# The page: the converter and autodump as WebAssembly (emscripten), with the
# page's files, as a static site in $(BUILD_DIR)/web. `make test-web` runs the
# module's tests under Node, against the console converter, and the page's
# test in headless Chromium, driven by puppeteer-core from npm (pinned by
# tests/web/package-lock.json; it downloads no browser).
WEB_PACKAGES  := emscripten=emcc nodejs=node npm=npm
PAGE_PACKAGES := chromium=/usr/bin/chromium
# emscripten's JavaScript tools find their modules through NODE_PATH.
WEB_ENV       := NODE_PATH=/usr/share/nodejs
WEB_FLAGS     := $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CROSSCOMPILING_EMULATOR=node \
                 -DCHART2AUTO_SITE_DIR=$(abspath $(BUILD_DIR))/web
NPM_DIR       := $(BUILD_DIR)/npm

.PHONY: web test-web

web:
	@tools/ensure-packages $(BUILD_PACKAGES) $(WEB_PACKAGES)
	@$(WEB_ENV) emcmake cmake -S . -B $(BUILD_DIR)/wasm $(WEB_FLAGS) >/dev/null
	@$(WEB_ENV) cmake --build $(BUILD_DIR)/wasm -j 2 --target site
	@echo "Wrote $(BUILD_DIR)/web: $$(du -cb $(BUILD_DIR)/web/* | tail -1 | cut -f1) bytes in $$(ls $(BUILD_DIR)/web | wc -l) files"

$(NPM_DIR)/node_modules/.package-lock.json: tests/web/package.json tests/web/package-lock.json
	@tools/ensure-packages $(WEB_PACKAGES)
	@mkdir -p $(NPM_DIR)
	@cp tests/web/package.json tests/web/package-lock.json $(NPM_DIR)/
	@cd $(NPM_DIR) && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error

test-web: release web $(NPM_DIR)/node_modules/.package-lock.json
	@tools/ensure-packages $(PAGE_PACKAGES)
	@$(WEB_ENV) cmake -S . -B $(BUILD_DIR)/wasm -DCHART2AUTO_NATIVE=$(abspath $(BUILD_DIR))/release/chart2auto \
	  -DCHART2AUTO_NPM_DIR=$(abspath $(NPM_DIR)) >/dev/null
	@cd $(BUILD_DIR)/wasm && rm -f page-timing.txt && ctest --output-on-failure
	@cat $(BUILD_DIR)/wasm/page-timing.txt

# The release files (tools/dist) into $(BUILD_DIR)/dist, and each of them
# unpacked and run as a user would (tools/test-dist). DIST_ARTIFACTS names
# them; a producer that is missing fails the run.
DIST_ARTIFACTS ?= linux-x86_64 linux-aarch64 windows-x86_64 windows-i686 web deb-amd64 deb-arm64
DIST_PACKAGES  := $(BUILD_PACKAGES) $(MINGW_PACKAGES) $(WEB_PACKAGES) \
                  g++-mingw-w64-i686-posix=i686-w64-mingw32-g++-posix \
                  g++-aarch64-linux-gnu=aarch64-linux-gnu-g++ zip=zip groff-base=groff
TEST_DIST_PACKAGES := unzip=unzip wine64=/usr/lib/wine/wine64 lintian=lintian man-db=man \
                      groff-base=groff qemu-user=/usr/bin/qemu-aarch64 gnupg=gpg $(PAGE_PACKAGES)

.PHONY: dist test-dist check-reproducible

dist:
	@tools/ensure-packages $(DIST_PACKAGES)
	@tools/dist $(BUILD_DIR) $(DIST_ARTIFACTS) -- $(CMAKE_FLAGS)

test-dist: dist $(NPM_DIR)/node_modules/.package-lock.json
	@tools/ensure-packages $(TEST_DIST_PACKAGES)
	@tools/test-dist $(BUILD_DIR) $(DIST_ARTIFACTS)

# make dist again in a fresh clone of the last commit, and the two
# SHA256SUMS compared.
check-reproducible: dist
	@rm -rf $(BUILD_DIR)/clone && git clone -q . $(BUILD_DIR)/clone
	@$(MAKE) --no-print-directory -C $(BUILD_DIR)/clone dist DIST_ARTIFACTS="$(DIST_ARTIFACTS)"
	@cmp $(BUILD_DIR)/dist/SHA256SUMS $(BUILD_DIR)/clone/build/dist/SHA256SUMS && \
	  echo "Reproducible: $(BUILD_DIR)/clone/build/dist gives the same files"
