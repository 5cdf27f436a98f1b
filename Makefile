# The two commands of the README: `make run` and `make test`.
.PHONY: all setup run test

all: setup

setup:
	@bash scripts/setup.sh

run: setup
	./build/kuflomat

test: setup
	@bash scripts/test.sh
