# The sanitizers' run-time options of every fuzz and sanitizer run (sourced by fuzz/check.sh
# and fuzz/dauerlauf.sh from the source folder): leaks inside Qt and fontconfig (caches they
# keep until exit) are theirs, and fuzz/lsan.supp lists each such library, nothing of ours;
# an error or undefined behaviour stops the program.
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
