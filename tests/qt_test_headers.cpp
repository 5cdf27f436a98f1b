// The library that owns the Qt tests' shared precompiled header.
