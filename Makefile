# Two commands set up everything on a fresh Debian 12 machine:
#   make run   installs what is missing, builds and opens the window
#   make test  installs what is missing, builds and runs every test
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOCHKA_WERROR=ON

.PHONY: all deps configure build test bench sweep run package clean test-sanitize fuzz-build fuzz-smoke fuzz coverage

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure
	@$(MAKE) --no-print-directory test-sanitize fuzz-smoke

# Reliability builds, each in a build directory of its own (README: "Reliability").
FUZZ_SECONDS ?= 600
FUZZ_SMOKE_SECONDS ?= 30
FUZZ_JOBS ?= 1
FUZZ_CMAKE_FLAGS = -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	-DTOCHKA_WERROR=ON -DTOCHKA_SANITIZE=ON -DTOCHKA_FUZZ=ON
SANITIZER_ENV = QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan-suppressions.txt:print_suppressions=0

# The whole test suite again, built by g++ with AddressSanitizer and UBSan.
test-sanitize: deps
	@echo "== Every test under AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/)"
	@cmake -S . -B build-sanitize -G Ninja -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Debug \
		-DTOCHKA_WERROR=ON -DTOCHKA_SANITIZE=ON > /dev/null
	@$(SANITIZER_ENV) cmake --build build-sanitize
	@cd build-sanitize && $(SANITIZER_ENV) ctest --output-on-failure

fuzz-build: deps
	@cmake -S . -B build-fuzz -G Ninja $(FUZZ_CMAKE_FLAGS) > /dev/null
	@cmake --build build-fuzz --target tochka_fuzzers

# Each fuzzer for a short while on a temporary copy of its seeds.
fuzz-smoke: fuzz-build
	@echo "== Every fuzzer for $(FUZZ_SMOKE_SECONDS) s (build-fuzz/)"
	@fuzz/run-fuzzers smoke build-fuzz $(FUZZ_SMOKE_SECONDS)

# A longer campaign that keeps growing fuzz/corpus-work/ (git-ignored).
fuzz: fuzz-build
	@fuzz/run-fuzzers campaign build-fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

# Branch coverage of logic/ by its unit tests.
coverage: deps
	@cmake -S . -B build-coverage -G Ninja -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Debug \
		-DTOCHKA_WERROR=ON -DCMAKE_CXX_FLAGS=--coverage -DCMAKE_EXE_LINKER_FLAGS=--coverage > /dev/null
	@cmake --build build-coverage --target logic_tests
	@find build-coverage -name '*.gcda' -delete
	@build-coverage/tests/logic/logic_tests --gtest_brief=1
	@gcovr --root . --txt --filter logic/ --branches --exclude-throw-branches \
		--exclude-unreachable-branches build-coverage

run: build
	@$(BUILD_DIR)/app/tochka

# Every benchmark figure against its baseline, as one table (README: "Benchmarks").
# A figure over budget shows FAIL; with BENCH_STRICT=1 it also fails the command.
bench: build
	@bench/run $(if $(BENCH_STRICT),--strict) $(BUILD_DIR)

# The search plot of every valid scale and size and of every point whose marker or
# label reaches the client image, each picture checked (README: "Reliability").
sweep: configure
	@cmake --build $(BUILD_DIR) --target plot_sweep
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tests/sweep/plot_sweep

# Builds the Debian package into the build directory and prints its path.
package: build
	@cd $(BUILD_DIR) && cpack --config CPackConfig.cmake > cpack.log 2>&1 || { cat cpack.log >&2; exit 1; }
	@sed -n 's/^CPack: - package: \(.*\) generated\.$$/\1/p' $(BUILD_DIR)/cpack.log

clean:
	rm -rf $(BUILD_DIR)
