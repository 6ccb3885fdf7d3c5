# make run  - install what is missing, build, lay out the program folder and start the game
# make test - the same set-up, a sanitizer build, and every test
# make package - a Debian package of the game (build/package/tumbra_*.deb)
# make install - the game under PREFIX (default /opt/tumbra), launcher in PREFIX/bin
# make fuzz - clang's libFuzzer on every reader of outside input, FUZZ_SECONDS (60) a harness
# make soak - 1000 computer-only games and 100 network games with faults, on the test build

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RUN_DIR := build/release
TEST_DIR := build/asan

.PHONY: run test deps build build-test build-dist bench package install fuzz soak clean

deps:
	@sh tools/install-deps.sh

build: deps
	cmake -S . -B $(RUN_DIR) -DCMAKE_BUILD_TYPE=Release -DTUMBRA_BUILD_TESTS=OFF -DTUMBRA_BUILD_BENCH=OFF
	cmake --build $(RUN_DIR) -j $(JOBS) --target tumbra

run: build
	$(RUN_DIR)/Tumbra/tumbra

build-test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DTUMBRA_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

PACKAGE_DIR := build/package
PREFIX ?= /opt/tumbra

# The package and the installed game are built like `make run`'s: optimised, without tests.
build-dist: deps
	cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DTUMBRA_BUILD_TESTS=OFF -DTUMBRA_BUILD_BENCH=OFF
	cmake --build $(PACKAGE_DIR) -j $(JOBS)

package: build-dist
	cd $(PACKAGE_DIR) && cpack -G DEB

install: build-dist
	cmake --install $(PACKAGE_DIR) --prefix $(PREFIX) --strip

FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60

fuzz: deps
	@sh tools/install-deps.sh clang libclang-rt-14-dev
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DTUMBRA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash tools/run-fuzz.sh $(FUZZ_DIR)

# The test build checks the books after every move (its asserts are on) and runs sanitized.
soak: build-test
	bash tools/soak.sh $(TEST_DIR)

# Benchmarks run on an optimised build without sanitizers.
bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DTUMBRA_BUILD_TESTS=OFF
	cmake --build build/bench -j $(JOBS)

clean:
	rm -rf build
