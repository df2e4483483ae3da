# Two commands set up everything on a fresh Debian 12 machine:
#   make run   installs what is missing, builds and opens the window
#   make test  installs what is missing, builds and runs every test
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOCHKA_WERROR=ON

.PHONY: all deps configure build test run package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

run: build
	@$(BUILD_DIR)/app/tochka

# Builds the Debian package into the build directory and prints its path.
package: build
	@cd $(BUILD_DIR) && cpack --config CPackConfig.cmake > cpack.log 2>&1 || { cat cpack.log >&2; exit 1; }
	@sed -n 's/^CPack: - package: \(.*\) generated\.$$/\1/p' $(BUILD_DIR)/cpack.log

clean:
	rm -rf $(BUILD_DIR)
