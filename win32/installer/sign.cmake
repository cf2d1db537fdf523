# cmake -DIN=... -DOUT=... [-DCERT=... -DKEY=... -DOSSLSIGNCODE=... -DTIMESTAMP_URL=...]
#       -DNAME=... -DURL=... -P sign.cmake
# Copies IN to OUT; with a PEM certificate and key, OUT is IN with an Authenticode signature
# (osslsigncode). The signing time is SOURCE_DATE_EPOCH when set, so that signing the same file
# with the same key gives the same bytes; a time-stamp server is asked only when one is named.
file(REMOVE ${OUT})
if(NOT CERT)
    file(COPY_FILE ${IN} ${OUT})
    return()
endif()
set(command ${OSSLSIGNCODE} sign -certs ${CERT} -key ${KEY} -h sha256 -n ${NAME} -i ${URL})
if(TIMESTAMP_URL)
    list(APPEND command -ts ${TIMESTAMP_URL})
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    list(APPEND command -time $ENV{SOURCE_DATE_EPOCH})
endif()
execute_process(COMMAND ${command} -in ${IN} -out ${OUT}
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS ${OUT})
    message(FATAL_ERROR "osslsigncode could not sign ${IN}:\n${log}")
endif()
