# make run    - install what is missing, build, start Quorvel
# make ambrith - the same for Ambrith
# make test   - install what is missing, build, run every test
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: setup build run ambrith test clean

setup:
	@sh scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/frontend/Quorvel

ambrith: build
	@$(BUILD)/dos/Ambrith

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
