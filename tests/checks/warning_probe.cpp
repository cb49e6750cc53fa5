// Compiled only by the check build/warnings_option, with the project's own warning options: it
// draws one warning (an unused variable), which stops the build only where warnings are errors.
int probeWarning()
{
    int neverRead = 1;
    return 0;
}
