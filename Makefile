# Entry points for a new machine:
#   make test   builds everything and runs every test
#   make demo   builds vxhost and runs it on the sample project in examples/
#   make fuzz   builds the fuzz targets with clang and runs each for
#               FUZZ_SECONDS (60) under AddressSanitizer
# Each installs the Debian packages the build needs, only those missing.

BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_ARGS ?=
JOBS       ?= $(shell nproc)

PACKAGES = cmake ninja-build g++ make pkg-config \
           libgtest-dev libgmock-dev libbenchmark-dev \
           nlohmann-json3-dev libboost-dev libsqlite3-dev sqlite3 libgeos-dev \
           clang-14 libclang-rt-14-dev

FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_SEED    ?= 1
FUZZ_TARGETS  = drawing_reader project_open answer_text region_finder

.PHONY: all deps configure build test demo bench fuzz clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS); \
	fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

demo: build
	cmake --build $(BUILD) --target demo

bench: build
	cmake --build $(BUILD) --target benchmarks

# The fuzz targets (tests/fuzz): a clang build of the platform and the
# targets only; each target then runs from its seeds, one after the other.
fuzz: deps
	@if [ ! -f $(FUZZ_BUILD)/build.ninja ]; then \
	  cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
	    -DVX_FUZZ=ON $(CMAKE_ARGS); \
	fi
	cmake -S . -B $(FUZZ_BUILD) -DVX_FUZZ_SECONDS=$(FUZZ_SECONDS) -DVX_FUZZ_SEED=$(FUZZ_SEED)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  cmake --build $(FUZZ_BUILD) --target run_fuzz_$$t || exit 1; \
	done

clean:
	rm -rf $(BUILD) build-asan $(FUZZ_BUILD)
