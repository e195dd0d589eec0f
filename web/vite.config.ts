import { defineConfig } from 'vite';
import { iconsPlugin } from './scripts/lib/icons.mjs';
import { soundsPlugin } from './scripts/lib/sounds.mjs';

// Relative asset URLs so the build works from any folder of any static server.
export default defineConfig({
  base: './',
  plugins: [iconsPlugin(), soundsPlugin()],
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    target: 'es2022',
    assetsInlineLimit: 0,
  },
  server: { host: '127.0.0.1' },
  preview: { host: '127.0.0.1' },
});
