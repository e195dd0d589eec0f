// npm run serve: the production build on http://127.0.0.1:8080/ (or the next free port).
import { serveDist } from './lib/server.mjs';

const requested = Number(process.env.PORT ?? 8080);
try {
  const server = await serveDist({ port: Number.isInteger(requested) ? requested : 8080 });
  console.log(`Tuber Tycoon is running at ${server.url}`);
  console.log('Press Ctrl+C to stop.');
  const stop = async () => {
    await server.close();
    process.exit(0);
  };
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
} catch (error) {
  console.error(error.message ?? error);
  process.exit(1);
}
