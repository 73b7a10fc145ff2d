# Corrects the dsp.ttl that JUCE 7.0.5 writes for an LV2 bundle. Run with -DTTL=<file>.
#
# - Scale points of choice parameters are written as normalised values (0, 0.1, ... 1)
#   while the parameter's range and its patch messages are plain values (0 ... 10): a
#   host's menu would set the wrong choice. The k-th point becomes minimum + k * step.
# - Without a company e-mail the maintainer's foaf:mbox is the empty URI <>, which
#   resolves to the file itself; the line is dropped.

file(READ "${TTL}" text)

string(REPLACE "\t\tfoaf:mbox <> ;\n" "" text "${text}")

# Blocks are separated by blank lines; only parameter blocks with scale points change.
# Semicolons and brackets would confuse CMake's lists: they are escaped meanwhile.
string(REPLACE ";" "<semicolon>" text "${text}")
string(REPLACE "[" "<open>" text "${text}")
string(REPLACE "]" "<close>" text "${text}")
string(REPLACE "\n\n" ";" blocks "${text}")
set(result "")

foreach(block IN LISTS blocks)
    if(block MATCHES "a lv2:Parameter" AND block MATCHES "lv2:scalePoint"
       AND block MATCHES "lv2:minimum ([0-9-]+) <semicolon>" )
        set(minimum ${CMAKE_MATCH_1})
        string(REGEX MATCH "lv2:maximum ([0-9-]+)" unused "${block}")
        set(maximum ${CMAKE_MATCH_1})
        string(REGEX MATCHALL "rdf:value [^ ]+ " values "${block}")
        list(LENGTH values count)
        math(EXPR steps "${count} - 1")
        math(EXPR step "(${maximum} - ${minimum}) / ${steps}")

        # Rebuild the block point by point.
        string(REPLACE "rdf:value " ";" pieces "${block}")
        set(fixed "")
        set(index -1)
        foreach(piece IN LISTS pieces)
            if(index GREATER_EQUAL 0)
                math(EXPR value "${minimum} + ${index} * ${step}")
                string(FIND "${piece}" " " end)
                string(SUBSTRING "${piece}" ${end} -1 rest)
                string(APPEND fixed "rdf:value ${value}${rest}")
            else()
                set(fixed "${piece}")
            endif()
            math(EXPR index "${index} + 1")
        endforeach()
        set(block "${fixed}")
    endif()

    if(result STREQUAL "")
        set(result "${block}")
    else()
        string(APPEND result "\n\n${block}")
    endif()
endforeach()

string(REPLACE "<semicolon>" ";" result "${result}")
string(REPLACE "<open>" "[" result "${result}")
string(REPLACE "<close>" "]" result "${result}")
file(WRITE "${TTL}" "${result}")
