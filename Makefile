# Three commands set up everything on a fresh Debian 12 machine:
#   make run    installs what building and running need, builds the program alone
#               and opens the window
#   make test   installs that and what the tests add, builds and runs every test
#   make bench  installs that and what the benchmarks add, builds and runs them
# The default build directory keeps what was asked of it: the tests, once a
# `make build` or `make test` turned them on, and the benchmarks, once `make bench`
# did, so the three can follow each other in any order.
# Each build directory is configured from its preset in CMakePresets.json (default,
# sanitize, fuzz, coverage), so `cmake --preset NAME` by hand makes the same build.
# BUILD_DIR moves the default build elsewhere; CMAKE_FLAGS adds to its preset.
BUILD_DIR ?= build
CMAKE_FLAGS ?=

.PHONY: all deps test-deps bench-deps configure program configure-tests build configure-bench test bench sweep run package clean test-sanitize fuzz-build fuzz-smoke fuzz coverage

all: build

# The Debian packages that are missing: those that building and running need,
# with test-deps those that the tests add too, with bench-deps those that the
# benchmarks add.
BUILD_PACKAGES = packages-build.txt
TEST_PACKAGES = packages-test.txt
BENCH_PACKAGES = packages-bench.txt

deps:
	@scripts/install-deps $(BUILD_PACKAGES)

test-deps:
	@scripts/install-deps $(BUILD_PACKAGES) $(TEST_PACKAGES)

bench-deps:
	@scripts/install-deps $(BUILD_PACKAGES) $(BENCH_PACKAGES)

# The default build as it stands: the program alone in a fresh build directory.
configure: deps
	@cmake --preset default -B $(BUILD_DIR) $(CMAKE_FLAGS) > /dev/null

# The executable and what it needs, whatever else the build directory holds.
program: configure
	@cmake --build $(BUILD_DIR) --target tochka

configure-tests: test-deps
	@cmake --preset default -B $(BUILD_DIR) -DTOCHKA_BUILD_TESTS=ON $(CMAKE_FLAGS) > /dev/null

# The program and every test of the default build.
build: configure-tests
	@cmake --build $(BUILD_DIR)

configure-bench: bench-deps
	@cmake --preset default -B $(BUILD_DIR) -DTOCHKA_BUILD_BENCHMARKS=ON $(CMAKE_FLAGS) > /dev/null

# Each build's tests run through the test preset of the same name, which carries
# the environment they need, so `ctest --preset NAME` by hand runs the same tests.
test: build
	@ctest --preset default --test-dir $(BUILD_DIR)
	@$(MAKE) --no-print-directory test-sanitize fuzz-smoke

# Reliability builds, each in a build directory of its own (docs/DEVELOPING.md).
FUZZ_SECONDS ?= 600
FUZZ_SMOKE_SECONDS ?= 30
FUZZ_JOBS ?= 1
# The sanitizers' options, written once for the Makefile, CMake and the fuzzers.
TOCHKA_SOURCE_DIR := $(CURDIR)
include tests/sanitizer-options.env
SANITIZER_OPTION_NAMES := $(shell sed -n 's/^\([A-Z_]*\)=.*/\1/p' tests/sanitizer-options.env)
SANITIZER_ENV = QT_QPA_PLATFORM=offscreen \
	$(foreach name,$(SANITIZER_OPTION_NAMES),$(name)='$($(name))')

# The whole test suite again, built by g++ with AddressSanitizer and UBSan. The
# build runs the GoogleTest executables to list their tests, so it needs the
# sanitizers' settings too; ctest takes them from the build (cmake/Sanitizers.cmake).
test-sanitize: test-deps
	@echo "== Every test under AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/)"
	@cmake --preset sanitize > /dev/null
	@$(SANITIZER_ENV) cmake --build build-sanitize
	@ctest --preset sanitize

fuzz-build: test-deps
	@cmake --preset fuzz > /dev/null
	@cmake --build build-fuzz --target tochka_fuzzers

# Each fuzzer for a short while on a temporary copy of its seeds.
fuzz-smoke: fuzz-build
	@echo "== Every fuzzer for $(FUZZ_SMOKE_SECONDS) s (build-fuzz/)"
	@fuzz/run-fuzzers smoke build-fuzz $(FUZZ_SMOKE_SECONDS)

# A longer campaign that keeps growing fuzz/corpus-work/ (git-ignored).
fuzz: fuzz-build
	@fuzz/run-fuzzers campaign build-fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

# Branch coverage of logic/ by its unit tests.
coverage: test-deps
	@cmake --preset coverage > /dev/null
	@cmake --build build-coverage --target logic_tests
	@find build-coverage -name '*.gcda' -delete
	@build-coverage/tests/logic/logic_tests --gtest_brief=1
	@gcovr --root . --txt --filter logic/ --branches --exclude-throw-branches \
		--exclude-unreachable-branches build-coverage

run: program
	@$(BUILD_DIR)/app/tochka

# Every benchmark figure against its baseline, as one table (bench/README.md).
# A figure over budget shows FAIL; with BENCH_STRICT=1 it also fails the command.
bench: configure-bench
	@cmake --build $(BUILD_DIR)
	@bench/run $(if $(BENCH_STRICT),--strict) $(BUILD_DIR)

# The search plot of every valid scale and size and of every point whose marker or
# label reaches the client image, each picture checked (docs/DEVELOPING.md).
sweep: configure-tests
	@cmake --build $(BUILD_DIR) --target plot_sweep
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tests/sweep/plot_sweep

# Builds the Debian package into the build directory and prints its path.
package: configure
	@cmake --build $(BUILD_DIR)
	@cd $(BUILD_DIR) && cpack --config CPackConfig.cmake > cpack.log 2>&1 || { cat cpack.log >&2; exit 1; }
	@sed -n 's/^CPack: - package: \(.*\) generated\.$$/\1/p' $(BUILD_DIR)/cpack.log

# Every build directory: the default one wherever BUILD_DIR put it, and all the
# build*/ directories of the presets and of hand-made builds beside them.
clean:
	rm -rf $(sort $(BUILD_DIR) build) build-*/
