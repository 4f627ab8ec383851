# The two everyday commands: `make run` and `make test`.

BUILD_DIR ?= build
SAMPLE    := examples/sample-charts.dat
# Warnings are errors in CI.
CMAKE_FLAGS := -G Ninja $(if $(CI),-DCHART2AUTO_WERROR=ON)

BUILD_PACKAGES := cmake=cmake g++=g++ ninja-build=ninja
TEST_PACKAGES  := libgtest-dev=/usr/include/gtest/gtest.h

.PHONY: run test sample

run:
	@tools/ensure-packages $(BUILD_PACKAGES)
	@cmake -S . -B $(BUILD_DIR)/release $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release \
	  -DCHART2AUTO_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_DIR)/release --target chart2auto autodump
	@mkdir -p $(BUILD_DIR)/run
	@cd $(BUILD_DIR)/run && rm -f AUTO.DAT && ../release/chart2auto ../../$(SAMPLE)
	@echo "Wrote $(BUILD_DIR)/run/AUTO.DAT: $$(( $$(stat -c %s $(BUILD_DIR)/run/AUTO.DAT) / 484 )) records"
	@$(BUILD_DIR)/release/src/dump/autodump $(BUILD_DIR)/run/AUTO.DAT

test:
	@tools/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES)
	@cmake -S . -B $(BUILD_DIR)/test $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR)/test
	@cd $(BUILD_DIR)/test && ctest --output-on-failure -j 2

# Rebuilds the bundled sample chart file from its generator.
sample:
	@cmake -S . -B $(BUILD_DIR)/release $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release \
	  -DCHART2AUTO_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_DIR)/release --target make_sample
	@$(BUILD_DIR)/release/tools/make_sample $(SAMPLE)

# Installing and packaging the Release build: both programs and their manual
# pages. `make install PREFIX=/usr DESTDIR=/tmp/stage` stages the files.
PREFIX  ?= /usr/local
DESTDIR ?=

.PHONY: install package

install:
	@tools/ensure-packages $(BUILD_PACKAGES)
	@cmake -S . -B $(BUILD_DIR)/release $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release \
	  -DCHART2AUTO_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_DIR)/release --target chart2auto autodump
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR)/release --prefix "$(PREFIX)"

# The Debian package, in $(BUILD_DIR)/release.
package:
	@tools/ensure-packages $(BUILD_PACKAGES) dpkg-dev=dpkg-shlibdeps
	@cmake -S . -B $(BUILD_DIR)/release $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release \
	  -DCHART2AUTO_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_DIR)/release --target chart2auto autodump
	@cd $(BUILD_DIR)/release && cpack -G DEB >/dev/null
	@echo "Built $$(ls $(BUILD_DIR)/release/*.deb)"
