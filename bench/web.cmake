# The handlers timed with the standard clock alone, built as WebAssembly for node; make bench
# compares it with the same source built natively (bench_handlers_plain). Included from the
# top-level CMakeLists.txt under emcmake.
add_executable(bench-handlers ${CMAKE_CURRENT_LIST_DIR}/handlers_plain.cpp)
target_link_libraries(bench-handlers PRIVATE kuflomat_core)
# Extended precision printed as such, and memory that grows as the core needs it: as the game's module.
target_link_options(bench-handlers PRIVATE -sPRINTF_LONG_DOUBLE=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node -sSINGLE_FILE=1)
set_target_properties(bench-handlers PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
