# The two everyday commands: `make run` and `make test`. Both install what is
# missing first; `make run-payrun` starts the pay run instead of the
# calculator. `make test BUILD=build-asan SANITIZE=1` runs the tests with
# AddressSanitizer and UndefinedBehaviorSanitizer; `make tidy` runs clang-tidy,
# `make format-check` clang-format; `make fuzz` runs each fuzz target for
# FUZZ_SECONDS; `make deb` builds the Debian package into the parent folder.
BUILD    ?= build
SANITIZE ?= 0
SUDO     := $(if $(filter 0,$(shell id -u)),,sudo)
# Warnings stop the builds made here (CI's too), never a distribution's. The
# benchmarks are configured with the tests, so that the layering test reads them.
WERROR := -DQUORVEL_WERROR=ON
CMAKE_FLAGS = -G Ninja $(WERROR) -DQUORVEL_BUILD_BENCH=ON -DQUORVEL_SANITIZE=$(if $(filter 1,$(SANITIZE)),ON,OFF)
FUZZ_SECONDS ?= 60
FUZZ_SEED    ?=

.PHONY: deps configure build run run-payrun test tsan tidy format-check bench fuzz deb clean

deps:
	@tools/install-deps.sh

# The default build compiles with the package's flags (dpkg-buildflags, with
# debian/rules' hardening=+all), _FORTIFY_SOURCE included, so that a warning
# only fortified headers raise stops it as it would the package; the
# sanitizer builds keep their own. Read once the packages are in.
HARDENED = $(if $(filter 0,$(SANITIZE)),-DCMAKE_CXX_FLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS) $$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)")

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) $(HARDENED) > /dev/null

build: configure
	@cmake --build $(BUILD)

# Each builds only its program and what it needs, not the tests: the window
# appears a few minutes sooner on a fresh clone.
run: configure
	@cmake --build $(BUILD) --target quorvel95
	$(BUILD)/app/quorvel95

# The pay run, with the calculator it hands an employee to; ROSTER=FILE opens
# that roster in it.
run-payrun: configure
	@cmake --build $(BUILD) --target quorvel-payrun quorvel95
	$(BUILD)/payrunwindow/quorvel-payrun $(ROSTER)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $$(nproc)

# The Qt-free libraries' tests and the test of weeks paid on several threads,
# under ThreadSanitizer (Debian's Qt is not built for it).
tsan: deps
	@cmake -S . -B build-tsan -G Ninja $(WERROR) -DQUORVEL_TSAN=ON > /dev/null
	@cmake --build build-tsan
	ctest --test-dir build-tsan --output-on-failure -j $$(nproc)

# clang-tidy over every source file of the tree (.clang-tidy), the benchmarks
# included; generated sources of the build folder left out. Needs only a
# configured tree, not a build.
tidy: deps
	@cmake -S . -B build-tidy -G Ninja -DQUORVEL_BUILD_BENCH=ON > /dev/null
	@run-clang-tidy -p build-tidy -quiet -j $$(nproc) '^(?!$(abspath build-tidy)/)' \
		> build-tidy/tidy.log 2>&1 || { grep -E -A3 'error:|warning:' build-tidy/tidy.log; exit 1; }

# clang-format (.clang-format) over every C++ file of the tree, changing none.
format-check: deps
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# The benchmarks, the pay run's peak memory with a million rows open, the
# register's for each group, the payroll book's speed, then the program's
# start against a bare Qt program's (bench/startup.sh, where Xvfb or a display
# is present).
bench: deps
	@cmake -S . -B build-bench -G Ninja $(WERROR) -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=ON > /dev/null
	@cmake --build build-bench
	build-bench/bench/quorvel-bench
	build-bench/bench/roster-store-memory
	build-bench/bench/register-memory
	build-bench/bench/book-speed
	build-bench/bench/payrun-heartbeat 100000
	build-bench/bench/payrun-heartbeat
	build-bench/bench/wide-roster-open
	bench/startup.sh build-bench

# Each fuzz target in turn (those fuzz/CMakeLists.txt defines, which it lists in
# build-fuzz/fuzz/targets.txt), one process each, for FUZZ_SECONDS, from the seed
# corpus in fuzz/corpus/TARGET; what it finds goes to build-fuzz/corpus, a
# crashing input to build-fuzz/crashes, the whole log to build-fuzz/TARGET.log.
# FUZZ_SEED=N makes a run repeatable.
fuzz: deps
	@cmake -S . -B build-fuzz -G Ninja $(WERROR) -DCMAKE_CXX_COMPILER=clang++ -DQUORVEL_FUZZ=ON > /dev/null
	@cmake --build build-fuzz
	@mkdir -p build-fuzz/crashes
	@for target in $$(cat build-fuzz/fuzz/targets.txt); do \
	    echo "fuzz-$$target: $(FUZZ_SECONDS) s"; \
	    mkdir -p build-fuzz/corpus/$$target; \
	    if build-fuzz/fuzz/fuzz-$$target -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	        $(if $(FUZZ_SEED),-seed=$(FUZZ_SEED)) -print_final_stats=1 \
	        $$(test -f fuzz/$$target.dict && echo -dict=fuzz/$$target.dict) \
	        -artifact_prefix=build-fuzz/crashes/$$target- \
	        build-fuzz/corpus/$$target fuzz/corpus/$$target > build-fuzz/$$target.log 2>&1; then \
	        grep -E '^stat::(number_of_executed_units|peak_rss_mb)' build-fuzz/$$target.log; \
	    else \
	        tail -n 40 build-fuzz/$$target.log; exit 1; \
	    fi; \
	done

# Installs the package's build dependencies when some are missing (or when
# dpkg-dev, which checks them, is), then builds the package, tests included.
deb:
	@dpkg-checkbuilddeps 2>/dev/null || { \
	    $(SUDO) apt-get update -qq && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq ./; }
	dpkg-buildpackage -us -uc -b

clean:
	rm -rf build build-asan build-bench build-tidy build-fuzz build-tsan
