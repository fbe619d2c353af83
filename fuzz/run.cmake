# Runs the fuzz targets (cmake -P). TARGETS names the list of targets that fuzz/CMakeLists.txt writes,
# WORK the folder for the growing corpora and for the inputs that caused faults.
#
#   -DONLY=<name> -DRUNS=<n>   the test of one target: n inputs from a fixed random seed, starting afresh
#                              from the seed corpus; fails at the first fault
#   -DSECONDS=<s>              every target for about s seconds, carrying on after faults, keeping the
#                              corpus it grows; prints the executions and faults of each and fails when
#                              any target had a fault
cmake_minimum_required(VERSION 3.25)

set(targets)
macro(zorbly_fuzz_target name file seeds dict)
    list(APPEND targets ${name})
    set(file_${name} "${file}")
    set(seeds_${name} "${seeds}")
    set(dict_${name} "${dict}")
endmacro()
include(${TARGETS})

# Sanitizer reports end the run (undefined behaviour included), and leaks count as faults.
set(ENV{ASAN_OPTIONS} "detect_leaks=1:abort_on_error=1:symbolize=1")
set(ENV{UBSAN_OPTIONS} "halt_on_error=1:print_stacktrace=1")

# Every input takes milliseconds (the readers take time in proportion to the text), so five seconds on
# one is a hang.
set(common_options -timeout=5 -rss_limit_mb=2048)

if(ONLY)
    set(name ${ONLY})
    set(corpus ${WORK}/corpus/smoke/${name})
    set(artifacts ${WORK}/artifacts/smoke/${name})
    file(REMOVE_RECURSE ${corpus} ${artifacts})
    file(MAKE_DIRECTORY ${corpus} ${artifacts})
    set(options ${common_options} -seed=1 -runs=${RUNS} -print_final_stats=1 -artifact_prefix=${artifacts}/)
    if(dict_${name})
        list(APPEND options -dict=${dict_${name}})
    endif()
    execute_process(COMMAND ${file_${name}} ${options} ${corpus} ${seeds_${name}} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${name} found a fault (exit ${result}); the input is in ${artifacts}")
    endif()
    return()
endif()

set(summary "")
set(any_fault FALSE)
foreach(name IN LISTS targets)
    set(corpus ${WORK}/corpus/long/${name})
    set(artifacts ${WORK}/artifacts/long/${name})
    set(log ${WORK}/logs/${name}-long.log)
    file(REMOVE_RECURSE ${artifacts})
    file(MAKE_DIRECTORY ${corpus} ${artifacts} ${WORK}/logs)
    # Fork mode runs the target in a child process that is started again after each fault.
    set(options ${common_options} -max_total_time=${SECONDS} -fork=1 -ignore_crashes=1 -ignore_timeouts=1
        -ignore_ooms=1 -artifact_prefix=${artifacts}/)
    if(dict_${name})
        list(APPEND options -dict=${dict_${name}})
    endif()
    message(STATUS "${name}: fuzzing for ${SECONDS} s, log in ${log}")
    execute_process(COMMAND ${file_${name}} ${options} ${corpus} ${seeds_${name}}
        RESULT_VARIABLE result OUTPUT_FILE ${log} ERROR_FILE ${log})

    # The last progress line holds the totals: "#<executions>: cov: ... oom/timeout/crash: a/b/c time: ts".
    file(STRINGS ${log} progress REGEX "^#[0-9]+: cov:")
    list(POP_BACK progress last)
    if(NOT last MATCHES "^#([0-9]+): .* oom/timeout/crash: ([0-9]+)/([0-9]+)/([0-9]+) time: ([0-9]+)s")
        message(FATAL_ERROR "${name}: no totals in ${log} (exit ${result})")
    endif()
    set(executions ${CMAKE_MATCH_1})
    math(EXPR faults "${CMAKE_MATCH_2} + ${CMAKE_MATCH_3} + ${CMAKE_MATCH_4}")
    set(kinds "out of memory ${CMAKE_MATCH_2}, hangs ${CMAKE_MATCH_3}, crashes ${CMAKE_MATCH_4}")
    file(GLOB saved ${artifacts}/*)
    list(LENGTH saved saved_count)
    file(GLOB corpus_files ${corpus}/*)
    list(LENGTH corpus_files corpus_count)
    string(APPEND summary "  ${name}: ${executions} executions in ${CMAKE_MATCH_5} s, ${faults} faults "
        "(${kinds}), ${saved_count} inputs saved, corpus ${corpus_count}\n")
    if(faults GREATER 0 OR NOT result EQUAL 0)
        set(any_fault TRUE)
        string(APPEND summary "    inputs in ${artifacts}; exit ${result}\n")
    endif()
endforeach()

message("\nFuzzing results:\n${summary}")
if(any_fault)
    message(FATAL_ERROR "Faults found: run a target on one of its saved inputs to see the fault again.")
endif()
