# Two entry points for a new machine:
#   make test   builds everything and runs every test
#   make demo   builds vxhost and runs it on the sample project in examples/
# Both install the Debian packages the build needs, only those missing.

BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_ARGS ?=
JOBS       ?= $(shell nproc)

PACKAGES = cmake ninja-build g++ make pkg-config \
           libgtest-dev libgmock-dev libbenchmark-dev \
           nlohmann-json3-dev libboost-dev libsqlite3-dev sqlite3 libgeos-dev

.PHONY: all deps configure build test demo bench clean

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

clean:
	rm -rf $(BUILD) build-asan
