# The two front doors: `make run` plays the game, `make test` builds and runs the tests.
# Both install whatever Debian packages are missing first. `make fuzz` runs the load-then-save
# fuzz target for FUZZ_SECONDS; it is not part of the tests.

JOBS ?= $(shell nproc)
BUILD_DIR ?= build/release
TEST_BUILD_DIR ?= build/test
FUZZ_BUILD_DIR ?= build/fuzz
FUZZ_SECONDS ?= 600

.PHONY: run test build test-build bench fuzz deps clean

deps:
	@./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERDAL_TESTS=OFF -DVERDAL_BENCH=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS) --target verdal

run: build
	./$(BUILD_DIR)/verdal

# The benchmarks are built here too (not run), so that they keep up with the code.
test-build: deps
	cmake -S . -B $(TEST_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DVERDAL_SANITIZE=ON -DVERDAL_BENCH=ON
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)

test: test-build
	cd $(TEST_BUILD_DIR) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

# The benches that measure real windows and the X server's share need an X display (Xvfb will
# do); without one they are neither built nor run, and the run says so.
BENCH_ANYWHERE := verdal_startup_bench verdal_battle_bench verdal_field_bench
BENCH_ON_X := verdal_effects_bench verdal_battle_cpu verdal_home_idle_bench
ifneq ($(DISPLAY),)
BENCH_BUILT := $(BENCH_ANYWHERE) $(BENCH_ON_X)
else
BENCH_BUILT := $(BENCH_ANYWHERE)
endif

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DVERDAL_TESTS=OFF -DVERDAL_BENCH=ON
	cmake --build build/bench -j $(JOBS) --target $(BENCH_BUILT)
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ./build/bench/verdal_startup_bench
	./build/bench/verdal_battle_bench
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ./build/bench/verdal_field_bench
ifneq ($(DISPLAY),)
	./build/bench/verdal_effects_bench
	./build/bench/verdal_battle_cpu
	./build/bench/verdal_home_idle_bench
else
	@echo "bench: no DISPLAY, so skipped $(BENCH_ON_X): they measure real windows and the X" \
		"server's time (run under Xvfb, e.g. DISPLAY=:1 make bench)"
endif

# libFuzzer comes with clang's runtime libraries (libclang-rt-dev names the one that matches
# Debian's clang). The corpus grows in the build folder from the seeds in fuzz/seeds.
# allocator_may_return_null: a stored @Variant list with a huge element count makes Qt ask for
# some 100 GB, which it survives when the allocation fails, as it does outside the sanitizer.
fuzz: deps
	@./scripts/install-deps.sh clang libclang-rt-dev
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DVERDAL_FUZZ=ON -DVERDAL_TESTS=OFF -DVERDAL_BENCH=OFF
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target verdal_load_save_fuzz
	mkdir -p $(FUZZ_BUILD_DIR)/corpus
	cd $(FUZZ_BUILD_DIR) && ASAN_OPTIONS=allocator_may_return_null=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		./verdal_load_save_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		-dict=$(CURDIR)/fuzz/verdal.dict corpus $(CURDIR)/fuzz/seeds

clean:
	rm -rf build
