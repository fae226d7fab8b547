/* Linked into every program of a sanitizer build only. Mesa's GL driver keeps a few bytes
 * for the whole run and is unloaded before the leak check runs, so the check could not say
 * where they came from and no suppression could name them. Keeping every library loaded
 * until exit lets the suppressions file name the driver. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
