# The two everyday commands: `make run` and `make test`. Both install what is
# missing first. `make test BUILD=build-asan SANITIZE=1` runs the tests with
# AddressSanitizer and UndefinedBehaviorSanitizer; `make tidy` runs clang-tidy;
# `make deb` builds the Debian package into the parent folder.
BUILD    ?= build
SANITIZE ?= 0
SUDO     := $(if $(filter 0,$(shell id -u)),,sudo)
CMAKE_FLAGS = -G Ninja -DQUORVEL_SANITIZE=$(if $(filter 1,$(SANITIZE)),ON,OFF)

.PHONY: deps configure build run test tidy bench deb clean

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	$(BUILD)/app/quorvel95

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $$(nproc)

# clang-tidy over every source file of the tree (.clang-tidy), the benchmarks
# included; generated sources of the build folder left out. Needs only a
# configured tree, not a build.
tidy: deps
	@cmake -S . -B build-tidy -G Ninja -DQUORVEL_BUILD_BENCH=ON > /dev/null
	@run-clang-tidy -p build-tidy -quiet -j $$(nproc) '^(?!$(abspath build-tidy)/)' \
		> build-tidy/tidy.log 2>&1 || { grep -E -A3 'error:|warning:' build-tidy/tidy.log; exit 1; }

# The benchmarks, then the program's start against a bare Qt program's
# (bench/startup.sh, where Xvfb or a display is present).
bench: deps
	@cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=ON > /dev/null
	@cmake --build build-bench
	build-bench/bench/quorvel-bench
	bench/startup.sh build-bench

# Installs the package's build dependencies when some are missing (or when
# dpkg-dev, which checks them, is), then builds the package, tests included.
deb:
	@dpkg-checkbuilddeps 2>/dev/null || { \
	    $(SUDO) apt-get update -qq && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq ./; }
	dpkg-buildpackage -us -uc -b

clean:
	rm -rf build build-asan build-bench build-tidy
