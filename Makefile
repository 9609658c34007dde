# The two front doors: `make run` plays the game, `make test` builds and runs the tests.
# Both install whatever Debian packages are missing first.

JOBS ?= $(shell nproc)
BUILD_DIR ?= build/release
TEST_BUILD_DIR ?= build/test

.PHONY: run test build test-build bench deps clean

deps:
	@./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERDAL_TESTS=OFF -DVERDAL_BENCH=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS) --target verdal

run: build
	./$(BUILD_DIR)/verdal

test-build: deps
	cmake -S . -B $(TEST_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DVERDAL_SANITIZE=ON -DVERDAL_BENCH=OFF
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)

test: test-build
	cd $(TEST_BUILD_DIR) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DVERDAL_TESTS=OFF -DVERDAL_BENCH=ON
	cmake --build build/bench -j $(JOBS) --target verdal_startup_bench verdal_battle_bench verdal_field_bench \
		verdal_battle_cpu verdal_home_idle_bench verdal_effects_bench
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ./build/bench/verdal_startup_bench
	./build/bench/verdal_battle_bench
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ./build/bench/verdal_field_bench
	# The whole-process figures need a real X display (Xvfb will do).
	if [ -n "$${DISPLAY:-}" ]; then ./build/bench/verdal_home_idle_bench; \
	else echo "bench: no DISPLAY, skipping verdal_home_idle_bench and verdal_battle_cpu"; fi

clean:
	rm -rf build
