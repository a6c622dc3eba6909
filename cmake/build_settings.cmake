# What is fixed when the app is built. Change a value with: cmake -B build -DNAME=VALUE

set(environments production pre_production development)
set(QELVAR_ENVIRONMENT production CACHE STRING "One of: ${environments}")
set_property(CACHE QELVAR_ENVIRONMENT PROPERTY STRINGS ${environments})
if(NOT QELVAR_ENVIRONMENT IN_LIST environments)
  message(FATAL_ERROR "QELVAR_ENVIRONMENT must be production, pre_production or development.")
endif()

foreach(url LOGIN_URL FRONTEND_URL LOGIN_URL_DEV FRONTEND_URL_DEV)
  set(QELVAR_${url} "http://127.0.0.1:8424/services/" CACHE STRING "A service's base URL")
  if(NOT QELVAR_${url} MATCHES "^https?://.+/services/$")
    message(FATAL_ERROR "QELVAR_${url} must be an http or https URL that ends in /services/.")
  endif()
endforeach()

foreach(id ACCOUNT INTERSTITIAL INTERSTITIAL_DEV REWARDED REWARDED_DEV)
  set(QELVAR_AD_${id} "house" CACHE STRING "An identifier at the advert service")
endforeach()

set(QELVAR_STORE_LINK "https://example.com/qelvar-chess" CACHE STRING "The page that updates and invitations lead to")

option(QELVAR_ACCESS_LOCK "Ask for a password at start-up" OFF)
set(QELVAR_ACCESS_PASSWORD "" CACHE STRING "The access lock's password")
set(access_lock false)
if(QELVAR_ACCESS_LOCK)
  set(access_lock true)
  if(QELVAR_ACCESS_PASSWORD STREQUAL "")
    message(FATAL_ERROR "QELVAR_ACCESS_LOCK needs a password in QELVAR_ACCESS_PASSWORD.")
  endif()
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/../src/platform/desktop/configured_settings.h.in
               generated/configured_settings.h @ONLY)
