# The two commands of the README: `make run` and `make test`.
.PHONY: all setup run test fuzz test-sanitize bench web run-web

all: setup

setup:
	@bash scripts/setup.sh

run: setup
	./build/kuflomat

test:
	@bash scripts/setup.sh --web
	@bash scripts/test.sh

# Each fuzz target for a bounded time (FUZZ_SECONDS, 60 unless set).
fuzz: setup
	@bash scripts/fuzz.sh

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: setup
	@bash scripts/sanitize.sh

# The benchmarks, with a table of their figures (see bench/README.md).
bench: setup
	@bash scripts/bench.sh

# The browser edition: a static site in build-web/site/ (see "Playing in a browser" in README.md).
web:
	@bash scripts/web.sh

# Builds the site and serves it on http://127.0.0.1:PORT/ (a free port, or PORT=...).
run-web: web
	@node scripts/serve-web.mjs build-web/site
