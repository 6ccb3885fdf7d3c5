# The fuzzing harnesses, one file each in fuzz/: built with libFuzzer for `make fuzz`, and
# with the replaying main of fuzz/replay_main.cpp for the tests.
set(FUZZ_HARNESSES settings_fuzzer map_file_fuzzer saved_game_fuzzer personality_fuzzer
    frame_fuzzer host_dispatch_fuzzer host_game_fuzzer client_dispatch_fuzzer)
