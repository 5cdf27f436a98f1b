# The two commands of the README: `make run` and `make test`.
.PHONY: all setup run test fuzz

all: setup

setup:
	@bash scripts/setup.sh

run: setup
	./build/kuflomat

test: setup
	@bash scripts/test.sh

# Each fuzz target for a bounded time (FUZZ_SECONDS, 60 unless set).
fuzz: setup
	@bash scripts/fuzz.sh
